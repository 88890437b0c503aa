#include "viewer/WebFetch.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <optional>
#include <utility>

std::string couldNotLoadText(const std::string& address, const std::string& reason)
{
    return "Could not load: " + address + " (" + reason + ")";
}

std::string runDownloadFile(std::string_view programDir, std::string_view workFile, std::string_view name)
{
    std::string file(workFile);
    file += '.';
    file += name;
    return pathJoin(programDir, file);
}

WebFetch::WebFetch(WebFetchHost& host, RunFile runFile) : host_(host), runFile_(std::move(runFile)) {}

void WebFetch::stop()
{
    if (httpBusy_)
        stopRequested_ = true;
}

FetchResult WebFetch::FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure)
{
    if (httpBusy_)
        return {FetchResult::Outcome::NotWritten, "another fetch is running", {}};

    // The busy flag and the cursor are put back however the transfer ends.
    struct BusyScope {
        WebFetch& fetch;
        explicit BusyScope(WebFetch& f) : fetch(f)
        {
            fetch.httpBusy_ = true;
            fetch.stopRequested_ = false;
            fetch.host_.setBusyCursor(true);
        }
        ~BusyScope()
        {
            fetch.httpBusy_ = false;
            fetch.stopRequested_ = false;
            fetch.host_.setBusyCursor(false);
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    } busy(*this);

    httpXml.Header = fetchHeaderFile;
    httpXml.TimeOut = timeOutMs;
    httpXml.SlowTimeOut = slowTimeOutMs;
    httpXml.SlowMinBytes = slowMinBytes;
    httpXml.TotalTimeOut = totalTimeOutMs;
    httpXml.MaxBodySize = maxBodySize;
    // A stop asked for by an event handled meanwhile ends the transfer as a
    // quit does.
    httpXml.pumpEvents = [this] { return host_.pumpEvents() && !stopRequested_; };

    host_.showFetchInfo(address);
    const bool running = host_.pumpEvents() && !stopRequested_;
    downloadTarget_ = target;
    FetchResult result = running ? transfer(address, target)
                                 : FetchResult{FetchResult::Outcome::Stopped,
                                               stopRequested_ ? "the fetch was stopped" : "the program is closing",
                                               {}};

    const bool failed = result.outcome == FetchResult::Outcome::NotWritten;
    const std::string told = failed ? couldNotLoadText(address, result.reason) : std::string();
    if (failed && reportFailure)
        showMessage(told, "Velmora");
    host_.showFetchInfo(failed ? told : target);
    host_.pumpEvents();
    return result;
}

FetchResult WebFetch::transfer(const std::string& address, const std::string& target)
{
    // Runs side by side share the fixed names: each receives into a file of
    // its own, and a fixed name only ever gets whole copies.
    const std::string ownBody = runFile_(fetchBodyFile);
    // What is there after the transfer is this transfer's: an answer that
    // never came leaves "body.htm" as it was.
    removeRegularFile(ownBody);
    httpXml.Body = ownBody;
    const HttpGetResult got = httpXml.Get(address);
    if (got.interrupted)
        return {FetchResult::Outcome::Stopped, stopRequested_ ? "the fetch was stopped" : got.error, {}};
    // Whatever the answer, "body.htm" shows its body, as far as it came.
    const std::optional<std::string> body = readWholeFile(ownBody);
    const bool bodyShown = body && writeFileAtomically(fetchBodyFile, *body);
    if (got.outcome == HttpOutcome::ServerFailure)
        return {FetchResult::Outcome::NotWritten, strFormat("status %d", got.status), {}};
    if (got.outcome != HttpOutcome::Success)
        return {FetchResult::Outcome::NotWritten, got.error.empty() ? "the transfer failed" : got.error, {}};
    if (!bodyShown)
        return {FetchResult::Outcome::NotWritten, "cannot write " + std::string(fetchBodyFile), {}};
    // Each copy is replaced whole or not at all; a copy that fails is no
    // download. The fixed name comes first, so a run whose target cannot
    // be written reads nothing new, as before.
    std::string own = runFile_(target);
    for (const std::string& copy : {target, own})
        if (!writeFileAtomically(copy, *body))
            return {FetchResult::Outcome::NotWritten, "cannot copy " + std::string(fetchBodyFile) + " to " + copy, {}};
    return {FetchResult::Outcome::Downloaded, {}, std::move(own)};
}
