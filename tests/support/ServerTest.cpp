/*
 * Plays the servers on a frozen clock that moves when the test says so; each move polls them once.
 */
#include "support/ServerTest.h"

#include "base/Clock.h"
#include "support/StartOfTime.h"

#include <cmath>

ServerTest::ServerTest()
{
    Clock::freeze(kStartOfTime);
}

ServerTest::~ServerTest()
{
    Clock::thaw();
}

WireClient& ServerTest::logIn(const std::string& deviceId)
{
    // A list keeps its elements in place, so references from earlier logins outlive later ones.
    WireClient& client = m_clients.emplace_back(servers, deviceId);
    if (const uint32_t result = client.logIn(); result != 0)
        abandonTest("the login was refused with " + std::to_string(result));
    return client;
}

void ServerTest::runFor(double seconds)
{
    constexpr double kStepSeconds = 0.05;
    // One second makes 20 polls; 0.02 seconds round to none.
    for (auto steps = std::lround(seconds / kStepSeconds); steps > 0; --steps)
        skipTime(kStepSeconds);
}

void ServerTest::skipTime(double seconds)
{
    Clock::advance(std::chrono::duration<double>(seconds));
    servers.poll();
}
