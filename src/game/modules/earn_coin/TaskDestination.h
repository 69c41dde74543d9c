#pragma once

#include "protocol/TaskType.h"

/// Takes the player to where a task can be done. Some types have no such place.
void goToTask(TaskType type, int32_t target);
