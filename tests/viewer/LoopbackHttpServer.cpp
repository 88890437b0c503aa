/*
 * A test HTTP/1.0 server on 127.0.0.1. It binds port 0 and reads back the port the system gave,
 * then starts one thread running serve. serve polls the listener in 20 ms waits and handles each
 * connection inline, one at a time. handle reads the request head, takes the target between the
 * first two spaces and records the head. It then sends the route's canned answer, or a 404 when
 * the target has no route, with any delay or drip. routes_, requests_ and held_ are shared with
 * the test thread under mutex_, and stop_ ends every wait loop so the destructor's join returns.
 */
#include "tests/viewer/LoopbackHttpServer.h"

#include "platform/Format.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port)
{
    // Port 0 lets the system choose a free port at bind time.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

int boundPort(int fd)
{
    // Zero-initialised, so if getsockname fails the port read back is 0.
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0)
        throw std::runtime_error("no socket");
    const int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr = loopback(0);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 8) != 0) {
        ::close(listener_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = boundPort(listener_);
    // The thread starts last, so serve runs only once listener_ and port_ are set.
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // serve and handle check stop_ between their short waits, so the join ends within about one
    // wait.
    stop_ = true;
    thread_.join();
    // Connections held for silent answers are closed only after the join, because handle adds to
    // held_ on the server thread.
    for (int fd : held_)
        ::close(fd);
    ::close(listener_);
}

std::string LoopbackHttpServer::url(std::string_view path) const
{
    return strFormat("http://127.0.0.1:%d", port_) + std::string(path);
}

void LoopbackHttpServer::route(const std::string& target, CannedAnswer answer)
{
    std::lock_guard lock(mutex_);
    routes_[target] = std::move(answer);
}

std::vector<std::string> LoopbackHttpServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackHttpServer::requestLines() const
{
    std::vector<std::string> lines;
    for (const auto& r : requests())
        lines.push_back(r.substr(0, r.find("\r\n")));
    return lines;
}

std::string LoopbackHttpServer::answer(int status, std::string_view reason, std::string_view body,
                                       std::string_view extraHeaders)
{
    // For example, answer(404, "Not Found", "no such page") gives "HTTP/1.0 404 Not
    // Found\r\nContent-Length: 12\r\n\r\nno such page".
    return strFormat("HTTP/1.0 %d ", status) + std::string(reason) + "\r\n" +
           strFormat("Content-Length: %zu\r\n", body.size()) + std::string(extraHeaders) + "\r\n" + std::string(body);
}

CannedAnswer LoopbackHttpServer::redirect(int status, std::string_view location)
{
    return CannedAnswer{answer(status, "Moved", "moved", "Location: " + std::string(location) + "\r\n")};
}

CannedAnswer LoopbackHttpServer::drip(int dripMs)
{
    // The body is as long as its Content-Length, so only a slow drip keeps it from ending soon.
    CannedAnswer a{"HTTP/1.0 200 OK\r\nContent-Length: 1000000\r\n\r\n" + std::string(1000000, 'x')};
    a.dripMs = dripMs;
    return a;
}

CannedAnswer LoopbackHttpServer::steady(std::string_view body, int bytes, int everyMs)
{
    CannedAnswer a{answer(200, "OK", body)};
    a.dripMs = everyMs;
    a.dripBytes = bytes;
    return a;
}

void LoopbackHttpServer::serve()
{
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        // Handling happens inline, so a second client waits in the backlog of 8 until this answer
        // is done.
        if (client >= 0)
            handle(client);
    }
}

void LoopbackHttpServer::handle(int client)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    std::string head;
    std::array<char, 4096> buffer{};
    // Reading stops at the blank line that ends the head, at 64 KiB, after 5 seconds, or on stop.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && Clock::now() < deadline && !stop_) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const ssize_t n = ::recv(client, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        head.append(buffer.data(), static_cast<size_t>(n));
    }
    // For "GET /g.xml HTTP/1.0" the target is "/g.xml"; a head without two spaces gives an empty
    // target.
    const size_t firstSpace = head.find(' ');
    const size_t secondSpace = head.find(' ', firstSpace + 1);
    const std::string target = firstSpace == std::string::npos || secondSpace == std::string::npos
                                   ? std::string()
                                   : head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    CannedAnswer reply{answer(404, "Not Found", "no such page")};
    {
        std::lock_guard lock(mutex_);
        // Every head is recorded, including a partial one cut off by the deadline or by the client
        // closing.
        requests_.push_back(head);
        if (auto it = routes_.find(target); it != routes_.end())
            reply = it->second;
    }
    if (reply.silent) {
        std::lock_guard lock(mutex_);
        held_.push_back(client);
        return;
    }
    const auto wakeAt = Clock::now() + std::chrono::milliseconds(reply.delayMs);
    while (Clock::now() < wakeAt && !stop_)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A dripping answer sends its head at once and then its body a few bytes at a time.
    const size_t headEnd = reply.raw.find("\r\n\r\n");
    // Dripping starts after the blank line; otherwise dripFrom is the full length and the whole
    // answer goes out as one chunk.
    const size_t dripFrom = reply.dripMs > 0 && headEnd != std::string::npos ? headEnd + 4 : reply.raw.size();
    size_t sent = 0;
    while (sent < reply.raw.size() && !stop_) {
        // The head goes out in one chunk, then the body goes out dripBytes at a time, with at
        // least 1 byte per chunk. For example, steady("abc", 1, 10) sends the head and then 'a',
        // 'b' and 'c', each 10 ms apart.
        const size_t chunk = sent < dripFrom
                                 ? dripFrom - sent
                                 : std::min(reply.raw.size() - sent, static_cast<size_t>(std::max(reply.dripBytes, 1)));
        // MSG_NOSIGNAL turns a write to a closed client into an error instead of SIGPIPE, and any
        // failed send ends the answer.
        const ssize_t n = ::send(client, reply.raw.data() + sent, chunk, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
        const auto nextAt = Clock::now() + std::chrono::milliseconds(reply.dripMs);
        // The pause follows every chunk once the body has begun, including the head chunk, so the
        // first body byte also waits dripMs.
        while (sent >= dripFrom && Clock::now() < nextAt && !stop_)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::shutdown(client, SHUT_WR);
    ::close(client);
}

int unusedLoopbackPort()
{
    // The socket is bound but never listens, and it is closed before returning, so a connection to
    // the port finds no listener.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    const int port = boundPort(fd);
    ::close(fd);
    return port;
}
