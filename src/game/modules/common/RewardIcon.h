#pragma once

#include "protocol/Reward.h"

#include <string>

/// The piece that stands for a reward; empty for an unknown kind, boost or collection piece.
std::string getRewardIcon(const _ST_REWARD& reward);
