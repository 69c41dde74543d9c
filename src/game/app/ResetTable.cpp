#include "game/app/Tables.h"

#include "game/loader/LoaderMgr.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/net/IMsgMgr.h"
#include "ui/UiSystem.h"

namespace tables {

void resetServices()
{
    reset<GameSettingMgr>();
    reset<UiSystem>();
    reset<IMsgMgr>();
    reset<ThemeResMgr>();
    reset<AccountMgr>();
    reset<MsgBoxMgr>();
    reset<LoaderMgr>();
}

}  // namespace tables
