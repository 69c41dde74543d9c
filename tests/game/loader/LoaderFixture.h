#pragma once

#include "game/loader/LoaderMgr.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The loader, started, with a web server of its own that is the resource server too.
class LoaderFixture : public testing::Test, public IEventDispatcher {
public:
    struct Page {
        std::string body = {};
        int status = 200;
        std::string redirect = {};
        bool cutShort = false;  ///< Announces the whole body, sends half, and hangs up.
        bool stalls = false;    ///< Sends half, and then nothing until the test is over.
        bool endless = false;   ///< Sends bytes without announcing a length, until the client hangs up.
        /// Answers only once this many pages that wait so have been asked for, each by a request that is still being
        /// answered; so a test whose downloads do not overlap waits in vain.
        int together = 0;
    };

    /// How the server's answer to an endless page ended.
    enum class Ending {
        NotYet,
        HungUp,  ///< The client stopped taking the bytes.
        GaveUp,  ///< The server stopped at far more than any download may bring.
    };

    LoaderFixture();
    ~LoaderFixture() override;

    void onFile(LoadFileEvent& event);
    void onData(LoadDataEvent& event) { answers.push_back(event); }

protected:
    /// Returns the page's URL.
    std::string serve(const std::string& path, Page page);
    int timesRequested(const std::string& path) const;
    Ending endingOf(const std::string& path) const;
    /// Serves the files, by id, and installs a remote patch list of their true digests and sizes.
    void publish(const std::map<std::string, std::string>& files);
    /// Downloads a published file and returns the result code.
    int32_t download(const std::string& fileId);

    /// Delivers messages until the condition holds; fails the test when it never does.
    static void waitUntil(const std::function<bool()>& condition);
    static std::string onDevice(const std::string& fileId);
    /// Relative paths, sorted.
    static std::vector<std::string> filesOnDevice();

    RecordingHost host;
    LoaderMgr& loader = LoaderMgr::getInstance();
    std::vector<LoadFileEvent> progress;
    std::vector<LoadFileEvent> completions;
    std::vector<LoadDataEvent> answers;

private:
    struct WebServer;
    std::unique_ptr<WebServer> m_server;
};
