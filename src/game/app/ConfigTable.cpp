#include "game/app/Tables.h"

#include "game/modules/mise/HandlerMise.h"
#include "game/modules/role/HandlerHead.h"

namespace tables {

void loadBaseConfigs()
{
    HandlerHead::getInstance().loadHeadXml();
    HandlerMise::getInstance().loadErrorStrXml();
}

}  // namespace tables
