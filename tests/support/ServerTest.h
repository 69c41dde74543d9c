#pragma once

#include "support/LocalServers.h"
#include "support/WireClient.h"

#include <gmock/gmock.h>

#include <list>

/// The fixture for a feature of the servers, played through `WireClient`s with no game and no GL.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    server::Control& server() { return servers.control(); }
    /// Logs the guest of that device in. What the server pushed at the login is waiting to be taken.
    WireClient& logIn(const std::string& deviceId = "wire-client");

    /// Moves the clock tick by tick.
    void runFor(double seconds);
    /// Moves the clock in one leap.
    void skipTime(double seconds);

    LocalServers servers;

private:
    std::list<WireClient> m_clients;
};
