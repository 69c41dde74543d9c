#include "game/app/Tables.h"

#include "game/modules/mise/HandlerMise.h"
#include "game/modules/role/HandlerHead.h"
#include "game/modules/room/HandlerRoom.h"

namespace tables {

void loadBaseConfigs()
{
    HandlerRoom::getInstance().loadRoomNameXml();
    HandlerRoom::getInstance().loadUnlockXml();
    HandlerRoom::getInstance().loadRuleXml();
    HandlerHead::getInstance().loadHeadXml();
    HandlerMise::getInstance().loadErrorStrXml();
}

}  // namespace tables
