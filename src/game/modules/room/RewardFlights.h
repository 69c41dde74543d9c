#pragma once

#include "protocol/Reward.h"

#include <cstdint>

class IWindow;
class Picture;

// What the room's reward pages share.

/// A copy of `picture` in the same place on the screen, on top of `layer`, which owns it. It takes no touches.
Picture* liftCopy(const Picture& picture, IWindow& layer);

/// Flies coins or cash from `source` into the top bar, which counts them in from the amount held back.
void flyMoneyToTopBar(RewardType type, int64_t amount, const IWindow& source);
