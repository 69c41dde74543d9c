#pragma once

#include "protocol/TaskType.h"

#include <cstdint>

namespace server {

class Player;

/// A feature publishes this when a player has done something that tasks count, and that no game event tells of.
struct TaskProgress {
    Player& player;
    TaskType type;
    int64_t amount = 1;
};

}  // namespace server
