#pragma once

#include "viewer/HttpGet.h"

#include <string>

// Files of the web fetch; the names are relative, so they lie in the current
// directory and stay there after the program ends.
inline constexpr char gameDownloadFile[] = "game.xml";
inline constexpr char seasonDownloadFile[] = "seas.xml";
inline constexpr char careerDownloadFile[] = "car.xml";
inline constexpr char fetchBodyFile[] = "body.htm";
inline constexpr char fetchHeaderFile[] = "header.htm"; // named for the component; never written

// What a failed fetch says: "Could not load: <address> (<reason>)".
std::string couldNotLoadText(const std::string& address, const std::string& reason);

// What the fetch needs of the windows around it. The viewer implements it
// (QtFetchHost in viewer/ui is a ready Qt one); tests use a fake.
class WebFetchHost {
public:
    virtual ~WebFetchHost() = default;
    // Writes the text into the viewer's and the main window's status labels.
    virtual void showFetchInfo(const std::string& text) = 0;
    // Handles the pending window events once; false when the program is quitting.
    virtual bool pumpEvents() = 0;
    // The busy cursor (arrow with hourglass) on, or the default cursor back.
    virtual void setBusyCursor(bool on) = 0;
    // The main window's "result of the last web fetch" (`downloaded`).
    virtual void setDownloaded(bool value) = 0;
};

// The viewer's fetch of a web address into a local file: at most one at a
// time, blocking, with the window events pumped while it waits.
//
// Callers: the View road fetches season and career addresses into
// seasonDownloadFile / careerDownloadFile with reportFailure true; the
// viewer's timer fetches the followed game into gameDownloadFile with
// reportFailure false.
class WebFetch {
public:
    explicit WebFetch(WebFetchHost& host);
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    // One GET of the address. On a successful answer the body ("body.htm")
    // replaces the target file and the result is true. Every call first sets
    // the host's downloaded flag to false; a call made while another fetch
    // runs is refused (false, nothing fetched, nothing shown). A running
    // call sets the flag to its own result just before it returns, so a
    // refused nested call cannot change it, and each call keeps its own wish
    // to report a failure.
    //
    // Failures (an error status, a transfer error: bad or "https" address,
    // no host, refused, time-out, too many redirects; or a body that could
    // not be copied over the target) end with failureText() in the status
    // labels, and in a message box too when reportFailure is set. A fetch cut
    // short because the program quits or stop() was called fails without a
    // word. The target keeps its old content.
    bool FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure);

    // Ends the running fetch at once, as a silent failure (the viewer
    // closes, the program ends). Does nothing while no fetch runs.
    void stop();

    // A fetch is running.
    bool httpBusy() const { return httpBusy_; }
    // The target of the last fetch made.
    const std::string& downloadTarget() const { return downloadTarget_; }
    // How the last transfer made ended (refused calls make none).
    const HttpGetResult& lastResult() const { return lastResult_; }
    // "Could not load: <address> (<reason>)" when the last fetch made
    // failed; empty when it succeeded or was stopped.
    const std::string& failureText() const { return failureText_; }

    // Milliseconds without an answer before a transfer gives up, and
    // milliseconds one fetch may wait on the server in all; given to
    // httpXml before every transfer.
    int timeOutMs = 30000;
    int totalTimeOutMs = 60000;

    // The HTTP component; its settings are given anew before every transfer.
    THttpGet httpXml;

private:
    struct Call {
        bool downloaded = false;
        std::string copyError;
    };

    void httpXmlSuccess();
    void httpXmlFailure();
    // Why the running call failed, as the user is told.
    std::string failureReason(const Call& call) const;

    WebFetchHost& host_;
    bool httpBusy_ = false;
    bool stopRequested_ = false;
    std::string downloadTarget_;
    HttpGetResult lastResult_;
    std::string failureText_;
    Call* current_ = nullptr;
};
