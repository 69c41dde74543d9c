/*
 * Runs the XML loaders of six game handlers, one after another in a fixed order: theme names come
 * first, then the three room tables. It returns nothing, so a caller cannot tell from it whether a
 * table was read.
 */
#include "game/app/Tables.h"

#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/role/HandlerHead.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"

namespace tables {

void loadBaseConfigs()
{
    HandlerTheme::getInstance().loadThemeNameXml();
    HandlerRoom::getInstance().loadRoomNameXml();
    HandlerRoom::getInstance().loadUnlockXml();
    HandlerRoom::getInstance().loadRuleXml();
    HandlerHead::getInstance().loadHeadXml();
    HandlerGoldWashing::getInstance().loadComponentXml();
    HandlerMise::getInstance().loadErrorStrXml();
    HandlerCommonExchange::getInstance().loadXml();
}

}  // namespace tables
