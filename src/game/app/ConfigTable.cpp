#include "game/app/Tables.h"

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
    HandlerMise::getInstance().loadErrorStrXml();
}

}  // namespace tables
