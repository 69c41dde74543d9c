#pragma once

#include "support/TestHost.h"

/// The game with all its services started and its built-in lists read, resting on the loading scene: it has no server,
/// and no start-up running.
class OfflineGame : public TestHost {
public:
    explicit OfflineGame(Options options = {});
};
