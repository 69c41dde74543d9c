#pragma once

#include "ui/Geometry.h"

#include <cstdint>

class IWindow;

/// What several pages of the event centre do alike.
namespace EventPageUtil {

/// Flies gems from a point of the screen into the top bar, which counts them up as they land.
void flyGemsToTopBar(Point from, int32_t gems, IWindow* screen);

/// Whether the player has both amounts. If not, this opens the exchange for coins or the shop for cash.
[[nodiscard]] bool checkPrice(int32_t coins, int32_t cash);

void showStarDialog();

}  // namespace EventPageUtil
