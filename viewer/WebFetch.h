#pragma once

#include "viewer/HttpGet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Files of the web fetch; the names are relative, so they lie in the current
// directory and stay there after the program ends.
inline constexpr char gameDownloadFile[] = "game.xml";
inline constexpr char seasonDownloadFile[] = "seas.xml";
inline constexpr char careerDownloadFile[] = "car.xml";
inline constexpr char fetchBodyFile[] = "body.htm";
inline constexpr char fetchHeaderFile[] = "header.htm"; // named for the component; never written
inline constexpr std::array<const char*, 4> fetchedFiles = {gameDownloadFile, seasonDownloadFile, careerDownloadFile,
                                                            fetchBodyFile};

// This run's own copy of one of those files, beside its working copy in the
// program directory and named after it ("12.xml.game.xml"). Runs side by
// side share the current folder's fixed names, so a run reads only its own
// copies and gives each fixed name whole copies of them.
std::string runDownloadFile(std::string_view programDir, std::string_view workFile, std::string_view name);

// What a failed fetch says: "Could not load: <address> (<reason>)".
std::string couldNotLoadText(const std::string& address, const std::string& reason);

// How one fetch ended.
struct FetchResult {
    enum class Outcome {
        Downloaded, // the answer's body replaced the target
        NotWritten, // the target keeps its old content; `reason` tells why
        Stopped,    // cut short because the program ends (or stop() was called): nothing to tell
    };
    Outcome outcome = Outcome::NotWritten;
    std::string reason; // why nothing was written; empty when downloaded
    std::string file;   // this run's own copy of the download, which the caller reads; empty unless downloaded

    bool downloaded() const { return outcome == Outcome::Downloaded; }
    explicit operator bool() const { return downloaded(); }
};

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
    // This run's own copy of a fixed name (runDownloadFile).
    using RunFile = std::function<std::string(const std::string& name)>;

    WebFetch(WebFetchHost& host, RunFile runFile);
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    // One GET of the address. The answer's body comes into this run's own
    // body file; once the transfer has ended, a whole copy of it replaces
    // "body.htm", and for a successful answer also the target and then this
    // run's own copy of the target, which the result names. A call made
    // while another fetch runs is refused: not written, nothing fetched,
    // nothing shown. Each call keeps its own wish to report a failure.
    //
    // A failure (an error status, a transfer error: bad or "https" address,
    // no host, refused, time-out, a server that drips, an answer too large,
    // too many redirects; or a body that could not be copied over the
    // target) ends with "Could not load: <address> (<reason>)" in the status
    // labels, and in a message box too when reportFailure is set. A fetch
    // cut short because the program quits or stop() was called is stopped,
    // without a word. The target keeps its old content.
    FetchResult FetchXmlFile(const std::string& address, const std::string& target, bool reportFailure);

    // Ends the running fetch at once, as stopped (the program ends). Does
    // nothing while no fetch runs.
    void stop();

    // A fetch is running.
    bool httpBusy() const { return httpBusy_; }
    // This run's own copy of the fixed name.
    std::string runFile(const std::string& name) const { return runFile_(name); }
    // The target of the last fetch made.
    const std::string& downloadTarget() const { return downloadTarget_; }

    // When a transfer is given up (given to httpXml before every transfer):
    // milliseconds without a byte; milliseconds in which at least
    // slowMinBytes must come; milliseconds one fetch may wait on the server
    // in all; and the bytes an answer may bring.
    int timeOutMs = defaultTransferLimits.silenceMs;
    int slowTimeOutMs = defaultTransferLimits.slowWindowMs;
    int64_t slowMinBytes = defaultTransferLimits.slowMinBytes;
    int totalTimeOutMs = defaultTransferLimits.totalMs;
    int64_t maxBodySize = THttpGet::defaultMaxBodySize;

    // The HTTP component; its settings are given anew before every transfer.
    THttpGet httpXml;

private:
    // The transfer and, when it succeeded, the copy over the target.
    FetchResult transfer(const std::string& address, const std::string& target);

    WebFetchHost& host_;
    RunFile runFile_;
    bool httpBusy_ = false;
    bool stopRequested_ = false;
    std::string downloadTarget_;
};
