#include "viewer/HttpGet.h"

#include "platform/AsciiCase.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct MultiDeleter {
    void operator()(CURLM* h) const { curl_multi_cleanup(h); }
};
struct UrlDeleter {
    void operator()(CURLU* h) const { curl_url_cleanup(h); }
};
struct CurlFree {
    void operator()(char* p) const { curl_free(p); }
};

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

// Blanks and bytes above 127 percent-encoded; nothing when a control
// character is present.
std::optional<std::string> encodeUnsafeBytes(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isControl(c))
            return std::nullopt;
        if (c == ' ' || c >= 0x80) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string trimHeaderValue(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r' || v.back() == '\n'))
        v.remove_suffix(1);
    return std::string(v);
}

// The state of one request while libcurl runs it.
struct Exchange {
    std::string bodyPath;
    int64_t maxBytes = 0; // of the body, and of the header apart
    FileHandle body;
    bool bodyFailed = false;
    bool tooLarge = false;
    int64_t bodyBytes = 0;
    int64_t received = 0; // header and body bytes from the server
    std::string header;
    std::string location;

    bool openBody()
    {
        if (body.get() < 0 && !bodyFailed) {
            // Never a FIFO or a device: the transfer must not wait on a file.
            body = openFileForRewrite(bodyPath);
            bodyFailed = body.get() < 0;
        }
        return body.get() >= 0;
    }
    // Refuses bytes that would take a part of the answer past the limit.
    bool fits(int64_t have, size_t more)
    {
        tooLarge = tooLarge || static_cast<uint64_t>(have) + more > static_cast<uint64_t>(maxBytes);
        return !tooLarge;
    }
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto& ex = *static_cast<Exchange*>(user);
    const size_t bytes = size * count;
    ex.received += static_cast<int64_t>(bytes);
    // Nothing past the limit is written; returning short ends the transfer.
    if (!ex.fits(ex.bodyBytes, bytes) || !ex.openBody())
        return 0;
    ex.bodyBytes += static_cast<int64_t>(bytes);
    return writeAll(ex.body.get(), std::string_view(data, bytes)) ? bytes : 0;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto& ex = *static_cast<Exchange*>(user);
    const size_t bytes = size * count;
    ex.received += static_cast<int64_t>(bytes);
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new status line (after a 100 Continue, say) starts a new header.
        ex.header.clear();
        ex.location.clear();
    }
    // A header without end is kept in memory: it has the body's limit.
    if (!ex.fits(static_cast<int64_t>(ex.header.size()), bytes))
        return 0;
    ex.header.append(line);
    if (asciiStartsWithNoCase(line, "location:"))
        ex.location = trimHeaderValue(line.substr(9));
    return bytes;
}

struct ExchangeResult {
    bool transferred = false;
    bool interrupted = false;
    int status = 0;
    std::string location;
    std::string header;
    std::string error;
};

// The absolute address a Location names, checked like any address.
std::optional<std::string> resolveLocation(const std::string& base, const std::string& location, std::string* error)
{
    const auto safe = encodeUnsafeBytes(location);
    if (!safe) {
        *error = "the redirect address holds control characters";
        return std::nullopt;
    }
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, safe->c_str(), 0) != CURLUE_OK) {
        *error = "the redirect address is not valid: " + *safe;
        return std::nullopt;
    }
    char* raw = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &raw, 0) != CURLUE_OK || raw == nullptr) {
        *error = "the redirect address is not valid: " + *safe;
        return std::nullopt;
    }
    const std::unique_ptr<char, CurlFree> owned(raw);
    return encodeHttpAddress(owned.get(), error);
}

} // namespace

std::optional<std::string> encodeHttpAddress(std::string_view address, std::string* error)
{
    std::string why;
    std::optional<std::string> out;
    if (address.empty())
        why = "no address";
    else if (asciiStartsWithNoCase(address, "https:"))
        why = "secure connections (https) are not supported";
    else if (!asciiStartsWithNoCase(address, "http://") || address.size() == 7)
        why = "not an http:// address";
    else if (!(out = encodeUnsafeBytes(address)))
        why = "the address holds control characters";
    if (error)
        *error = why;
    return why.empty() ? out : std::nullopt;
}

THttpGet::THttpGet()
{
    initCurlOnce();
}

THttpGet::~THttpGet() = default;

namespace {

// The reason of a transfer libcurl ended with an error, in our words where
// the user can act on it.
std::string transferErrorText(CURLcode code, const std::string& errorBuffer, int timeOutMs)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return "cannot connect to the server";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "the server's name is not known";
    case CURLE_OPERATION_TIMEDOUT:
        return strFormat("no answer within %d ms", timeOutMs);
    default:
        break;
    }
    if (!errorBuffer.empty() && errorBuffer[0] != '\0')
        return errorBuffer.c_str();
    return curl_easy_strerror(code);
}

std::string tooLargeText(int64_t maxBytes)
{
    return strFormat("the answer is larger than %lld bytes", static_cast<long long>(maxBytes));
}

// One request of the address, set to write into the exchange; empty when
// libcurl cannot make one.
std::unique_ptr<CURL, EasyDeleter> setUpTransfer(const std::string& url, const THttpGet& http, Exchange& ex,
                                                 std::string& errorBuffer)
{
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
        return easy;
    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROXY, ""); // never a proxy, whatever the environment says
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Velmora");
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(http.TimeOut > 0 ? http.TimeOut : 1));
    // An answer that announces a body past the limit is refused before it comes.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(ex.maxBytes));
    if (http.Port > 0 && http.Port < 65536)
        curl_easy_setopt(h, CURLOPT_PORT, static_cast<long>(http.Port));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &ex);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &ex);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer.data());
    return easy;
}

// How the wait ended: an empty reason when libcurl finished the transfer.
struct WaitEnd {
    std::string reason;
    bool interrupted = false; // the event pump asked to stop
};

// Lets libcurl run the transfer, pumping the events between waits, until it
// is done or one of the watch's clocks gives it up.
WaitEnd waitForTransfer(CURLM* multi, const Exchange& ex, const THttpGet& http, TransferWatch& watch)
{
    const int waitMs = http.pumpIntervalMs > 0 ? http.pumpIntervalMs : 1;
    while (true) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            return {"the HTTP library failed"};
        if (running == 0)
            return {};
        watch.received(ex.received);
        if (std::string why = watch.giveUpReason(); !why.empty())
            return {std::move(why)};
        // Only the time spent listening counts: the events handled meanwhile
        // (a message box held open, say) are not the server's.
        const auto listenFrom = Clock::now();
        if (curl_multi_poll(multi, nullptr, 0, waitMs, nullptr) != CURLM_OK)
            return {"the HTTP library failed"};
        watch.listened(Clock::now() - listenFrom);
        if (http.pumpEvents && !http.pumpEvents())
            return {"the program is closing", true};
    }
}

// The answer of a request whose wait has ended, or why there is none.
ExchangeResult gatherResult(CURLM* multi, CURL* h, Exchange& ex, const THttpGet& http, const WaitEnd& end,
                            const std::string& errorBuffer)
{
    ExchangeResult res;
    CURLcode code = CURLE_OK;
    bool done = false;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == h) {
            code = msg->data.result;
            done = true;
        }
    }
    curl_multi_remove_handle(multi, h);

    if (!end.reason.empty() || !done) {
        res.error = end.reason.empty() ? "the transfer did not end" : end.reason;
        res.interrupted = end.interrupted;
        return res;
    }
    if (code != CURLE_OK) {
        if (ex.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            res.error = tooLargeText(ex.maxBytes);
        else if (code == CURLE_WRITE_ERROR && ex.bodyFailed)
            res.error = "cannot write " + http.Body;
        else
            res.error = transferErrorText(code, errorBuffer, http.TimeOut);
        return res;
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // An answer without a body still replaces the body file.
    if (!ex.openBody() || !ex.body.close()) {
        res.error = "cannot write " + http.Body;
        return res;
    }
    res.transferred = true;
    res.status = static_cast<int>(status);
    res.location = ex.location;
    res.header = std::move(ex.header);
    return res;
}

// Runs one request of the Get through a multi handle.
ExchangeResult runExchange(const std::string& url, const THttpGet& http, TransferWatch& watch)
{
    Exchange ex;
    ex.bodyPath = http.Body;
    ex.maxBytes = std::max<int64_t>(http.MaxBodySize, 0);
    std::string errorBuffer(CURL_ERROR_SIZE + 1, '\0');
    std::unique_ptr<CURL, EasyDeleter> easy = setUpTransfer(url, http, ex, errorBuffer);
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi || curl_multi_add_handle(multi.get(), easy.get()) != CURLM_OK) {
        ExchangeResult res;
        res.error = "the HTTP library could not start";
        return res;
    }
    watch.startExchange();
    const WaitEnd end = waitForTransfer(multi.get(), ex, http, watch);
    return gatherResult(multi.get(), easy.get(), ex, http, end, errorBuffer);
}

} // namespace

HttpGetResult THttpGet::Get(const std::string& address)
{
    HttpGetResult result;
    responseHeader_.clear();
    result.finalUrl = address;

    if (inGet_) {
        result.error = "another transfer is running";
        return result;
    }
    std::string why;
    auto url = encodeHttpAddress(address, &why);
    if (!url) {
        result.error = why;
        return result;
    }
    // A nested Get (from an event handled while this one waits) would share our state.
    const ScopedValue inGet(inGet_, true);

    TransferWatch watch(TransferLimits{TimeOut, SlowTimeOut, SlowMinBytes, TotalTimeOut});
    while (true) {
        result.finalUrl = *url;
        ExchangeResult ex = runExchange(*url, *this, watch);
        if (!ex.transferred) {
            result.error = ex.error;
            result.interrupted = ex.interrupted;
            return result;
        }
        result.status = ex.status;
        responseHeader_ = std::move(ex.header);
        if (ex.status >= 300 && ex.status <= 302 && !ex.location.empty()) {
            if (result.redirects >= maxRedirects) {
                result.error = strFormat("more than %d redirects", maxRedirects);
                return result;
            }
            auto next = resolveLocation(*url, ex.location, &why);
            if (!next) {
                result.error = why;
                return result;
            }
            ++result.redirects;
            url = std::move(next);
            continue;
        }
        result.outcome = ex.status > 0 && ex.status < 299 ? HttpOutcome::Success : HttpOutcome::ServerFailure;
        return result;
    }
}
