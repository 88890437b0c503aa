#include "viewer/WebFetch.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

std::string couldNotLoadText(const std::string& address, const std::string& reason)
{
    return "Could not load: " + address + " (" + reason + ")";
}

WebFetch::WebFetch(WebFetchHost& host) : host_(host)
{
    httpXml.OnSuccess = [this] { httpXmlSuccess(); };
    httpXml.OnFailure = [this] { httpXmlFailure(); };
}

void WebFetch::stop()
{
    if (httpBusy_)
        stopRequested_ = true;
}

bool WebFetch::FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure)
{
    host_.setDownloaded(false);
    if (httpBusy_)
        return false;

    Call call;
    {
        // The busy flag and the cursor are put back however the transfer ends.
        struct BusyScope {
            WebFetch& fetch;
            explicit BusyScope(WebFetch& f, Call& c) : fetch(f)
            {
                fetch.httpBusy_ = true;
                fetch.stopRequested_ = false;
                fetch.current_ = &c;
                fetch.host_.setBusyCursor(true);
            }
            ~BusyScope()
            {
                fetch.current_ = nullptr;
                fetch.httpBusy_ = false;
                fetch.stopRequested_ = false;
                fetch.host_.setBusyCursor(false);
            }
            BusyScope(const BusyScope&) = delete;
            BusyScope& operator=(const BusyScope&) = delete;
        } busy(*this, call);

        httpXml.Body = fetchBodyFile;
        httpXml.Header = fetchHeaderFile;
        httpXml.TimeOut = timeOutMs;
        httpXml.TotalTimeOut = totalTimeOutMs;
        // A stop asked for by an event handled meanwhile ends the transfer
        // as a quit does.
        httpXml.pumpEvents = [this] { return host_.pumpEvents() && !stopRequested_; };

        host_.showFetchInfo(address);
        const bool running = host_.pumpEvents() && !stopRequested_;
        downloadTarget_ = target;
        if (running) {
            lastResult_ = httpXml.Get(address);
        } else {
            lastResult_ = HttpGetResult{};
            lastResult_.finalUrl = address;
            lastResult_.error = "the program is closing";
            lastResult_.interrupted = true;
        }
        if (lastResult_.interrupted && stopRequested_)
            lastResult_.error = "the fetch was stopped";
        if (!call.copyError.empty())
            lastResult_.error = call.copyError;

        // The component raises no event for a transfer that could not be
        // made; a fetch cut short fails without a word.
        const bool failed = !call.downloaded && !lastResult_.interrupted;
        failureText_ = failed ? couldNotLoadText(address, failureReason(call)) : std::string();
        if (failed && reportFailure)
            showMessage(failureText_, "Velmora");

        host_.showFetchInfo(failed ? failureText_ : target);
        host_.pumpEvents();
    }
    host_.setDownloaded(call.downloaded);
    return call.downloaded;
}

std::string WebFetch::failureReason(const Call& call) const
{
    if (!call.copyError.empty())
        return call.copyError;
    if (lastResult_.outcome == HttpOutcome::ServerFailure)
        return strFormat("status %d", lastResult_.status);
    if (!lastResult_.error.empty())
        return lastResult_.error;
    return "the transfer failed";
}

void WebFetch::httpXmlSuccess()
{
    if (current_ == nullptr)
        return;
    // Replace the target whole or not at all; a copy that fails is no download.
    const auto body = readWholeFile(fetchBodyFile);
    if (body && writeFileAtomically(downloadTarget_, *body)) {
        current_->downloaded = true;
        return;
    }
    current_->copyError = "cannot copy " + std::string(fetchBodyFile) + " to " + downloadTarget_;
    httpXmlFailure();
}

void WebFetch::httpXmlFailure()
{
    // The failure is told once the transfer has ended, with its reason.
    if (current_ != nullptr)
        current_->downloaded = false;
}
