#include "game/app/Tables.h"

#include "game/custom_controls/PictureLightSweep.h"
#include "game/loader/ExternalFileCacheMgr.h"
#include "game/loader/LoaderMgr.h"
#include "game/loader/PatchFileMgr.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/common/PanelCommonTip.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/net/IMsgMgr.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"

namespace tables {

void startResources(Starter& services)
{
    services.start<IMsgMgr>();
    services.start<ExternalFileCacheMgr>();
    services.start<LoaderMgr>();
    services.start<PatchFileMgr>();
    services.start<ThemeResMgr>();
}

void loadGameConstants()
{
    GameDefine::initialize("config/line_offset.xml");
}

void startBasics(Starter& services)
{
    services.start<GameSettingMgr>();
    services.start<SoundMgr>();
    services.start<MsgBoxMgr>();
}

void startDialogs(Starter& services)
{
    services.start<PanelCommonTip>();
    services.start<PictureLightSweep>();
}

void startFeatures(Starter& services)
{
    services.start<SceneMgr>();
    services.start<LoadingMgr>();
    services.start<AccountMgr>();
}

void startOptionalServices() {}

}  // namespace tables
