#pragma once

#include "support/Scenario.h"

/// The game against its servers, started in the lobby by a benchmark rather than by a test.
struct Launch : Scenario {
    using Scenario::startInLobby;
    void TestBody() override {}
};
