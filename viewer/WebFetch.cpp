#include "viewer/WebFetch.h"

#include "platform/Files.h"
#include "platform/MessageBox.h"

WebFetch::WebFetch(WebFetchHost& host) : host_(host)
{
    httpXml.OnSuccess = [this] { httpXmlSuccess(); };
    httpXml.OnFailure = [this] { httpXmlFailure(); };
}

bool WebFetch::FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure)
{
    host_.setDownloaded(false);
    if (httpBusy_)
        return false;

    Call call;
    call.address = address;
    call.reportFailure = reportFailure;
    {
        // The busy flag and the cursor are put back however the transfer ends.
        struct BusyScope {
            WebFetch& fetch;
            explicit BusyScope(WebFetch& f, Call& c) : fetch(f)
            {
                fetch.httpBusy_ = true;
                fetch.current_ = &c;
                fetch.host_.setBusyCursor(true);
            }
            ~BusyScope()
            {
                fetch.current_ = nullptr;
                fetch.httpBusy_ = false;
                fetch.host_.setBusyCursor(false);
            }
            BusyScope(const BusyScope&) = delete;
            BusyScope& operator=(const BusyScope&) = delete;
        } busy(*this, call);

        httpXml.Body = fetchBodyFile;
        httpXml.Header = fetchHeaderFile;
        httpXml.TimeOut = timeOutMs;
        httpXml.pumpEvents = [this] { return host_.pumpEvents(); };

        host_.showFetchInfo(address);
        const bool running = host_.pumpEvents();
        downloadTarget_ = target;
        if (running) {
            lastResult_ = httpXml.Get(address);
        } else {
            lastResult_ = HttpGetResult{};
            lastResult_.finalUrl = address;
            lastResult_.error = "the program is closing";
            lastResult_.interrupted = true;
        }
        if (!call.copyError.empty())
            lastResult_.error = call.copyError;
        // The component raises no event for a transfer that could not be made.
        // A fetch cut short because the program quits fails without a word.
        if (lastResult_.interrupted)
            call.reportFailure = false;
        if (lastResult_.outcome == HttpOutcome::TransferError)
            httpXmlFailure();

        host_.showFetchInfo(target);
        host_.pumpEvents();
    }
    host_.setDownloaded(call.downloaded);
    return call.downloaded;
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
    if (current_ == nullptr || current_->failureShown)
        return;
    current_->downloaded = false;
    if (current_->reportFailure) {
        current_->failureShown = true;
        showMessage("Could not load: " + current_->address, "Velmora");
    }
}
