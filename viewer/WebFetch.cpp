#include "viewer/WebFetch.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

std::string couldNotLoadText(const std::string& address, const std::string& reason)
{
    return "Could not load: " + address + " (" + reason + ")";
}

WebFetch::WebFetch(WebFetchHost& host) : host_(host) {}

void WebFetch::stop()
{
    if (httpBusy_)
        stopRequested_ = true;
}

FetchResult WebFetch::FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure)
{
    if (httpBusy_)
        return {FetchResult::Outcome::NotWritten, "another fetch is running"};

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

    httpXml.Body = fetchBodyFile;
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
                                               stopRequested_ ? "the fetch was stopped" : "the program is closing"};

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
    const HttpGetResult got = httpXml.Get(address);
    if (got.interrupted)
        return {FetchResult::Outcome::Stopped, stopRequested_ ? "the fetch was stopped" : got.error};
    if (got.outcome == HttpOutcome::ServerFailure)
        return {FetchResult::Outcome::NotWritten, strFormat("status %d", got.status)};
    if (got.outcome != HttpOutcome::Success)
        return {FetchResult::Outcome::NotWritten, got.error.empty() ? "the transfer failed" : got.error};
    // The target is replaced whole or not at all; a copy that fails is no download.
    const auto body = readWholeFile(fetchBodyFile);
    if (!body || !writeFileAtomically(target, *body))
        return {FetchResult::Outcome::NotWritten, "cannot copy " + std::string(fetchBodyFile) + " to " + target};
    return {FetchResult::Outcome::Downloaded, {}};
}
