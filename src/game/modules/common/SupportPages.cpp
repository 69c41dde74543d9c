#include "game/modules/common/SupportPages.h"

#include "base/Deployment.h"
#include "base/Url.h"
#include "game/modules/login/AccountMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

namespace {

void open(const std::string& url)
{
    ISystemUtil::getInstance().sendLocalMessage(MsgStartActivity::of(url));
}

}  // namespace

void SupportPages::openLiveSupport()
{
    const auto& account = AccountMgr::getInstance().getCurrentAccount();
    const ISystemUtil& system = ISystemUtil::getInstance();
    open(Url::format(deployment().LIVE_SUPPORT_URL, deployment().GAME_ID, account.token, std::to_string(account.vornId),
                     std::to_string(account.vornId), system.getVersionName(), system.getDeviceModel()));
}

void SupportPages::openForum()
{
    open(
        Url::format(deployment().FORUM_URL, deployment().GAME_ID, AccountMgr::getInstance().getCurrentAccount().token));
}
