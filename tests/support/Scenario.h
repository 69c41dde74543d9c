#pragma once

#include "support/Abandon.h"
#include "support/LocalServers.h"
#include "support/ScenarioPlayer.h"
#include "support/TemporaryDirectory.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

/// The fixture in which the real game plays against the real servers, over real sockets, on a stepped clock. The
/// clock waits for the network and the downloads, so a scenario takes the same course however busy the machine is.
///
/// The game starts once in a process: run scenarios through ctest. See docs/testing.md.
class Scenario : public testing::Test {
public:
    /// Starts at its first use, as do the servers: set their options before.
    TestHost& host();
    server::Control& server() { return servers.control(); }

    /// Runs frames until the condition holds, and abandons the test when it does not within so many seconds of the
    /// game.
    void waitFor(const std::string& what, const std::function<bool()>& condition, double seconds = 10,
                 Caller caller = Caller::current());

protected:
    Scenario();
    ~Scenario() override;

    /// JSON that is laid over the servers' rules.
    void setRules(std::string patch) { servers.options.rulesPatch = std::move(patch); }
    /// The account starts at level 1, but is not offered the guide (see GuideScenario). Otherwise it is a veteran's.
    void playAsNewcomer() { servers.options.veteran = false; }

    /// Starts the game; no frame has run yet.
    void launch();
    /// Launches, and waits for the lobby.
    void startInLobby(Caller caller = Caller::current());

    /// Plays `steps` as an earlier run of the game and the servers, in a process of its own, and then comes back with
    /// their files as that run left them. It must come before anything has started, and only those files come back.
    void inEarlierRun(const std::function<void()>& steps, Caller caller = Caller::current());
    /// Ends an earlier run as a kill would: neither the game nor the servers get to tidy up.
    [[noreturn]] void killRun();

    void runFor(double seconds) { host().runFor(seconds); }
    /// Moves the clock with no frames, as when the device sleeps.
    void skipTime(double seconds);

    /// Waits for the server to have received such a message, and returns the latest.
    template <class Msg>
    Msg waitForRequest(double seconds = 10, Caller caller = Caller::current())
    {
        waitFor(
            "message " + std::to_string(Msg::kId), [this] { return !server().received<Msg>().empty(); }, seconds,
            caller);
        return server().received<Msg>().back();
    }
    /// Runs until the game has handled what the server has sent, or would send, by now.
    void letMessagesArrive();
    /// Sends a message from the server, and runs until the game has handled it.
    void push(const IMsg& message);

    /// Writes build/screenshots/<name>.png when LOTTAROO_SCREENSHOTS is set, and otherwise does nothing.
    void screenshot(const std::string& name);

    LocalServers servers;
    TestHost::Options hostOptions;
    ScenarioPlayer player{*this};

private:
    void settle();
    bool isWaitingForOtherThreads();
    void finish();

    TemporaryDirectory m_device;
    std::unique_ptr<TestHost> m_host;
};
