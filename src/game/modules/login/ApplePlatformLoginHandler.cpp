#include "game/modules/login/ApplePlatformLoginHandler.h"

#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

bool ApplePlatformLoginHandler::initialize()
{
    subscribeMessage(this, &ApplePlatformLoginHandler::onApplePlatformLoginResponse);
    return true;
}

bool ApplePlatformLoginHandler::beginAttempt()
{
    return ISystemUtil::getInstance().sendLocalMessage(MsgApplePlatformLogin{});
}

void ApplePlatformLoginHandler::onApplePlatformLoginResponse(const MsgApplePlatformLoginResponse& response)
{
    if (!response.success) {
        LogUtil::debug("platform_login_log:ApplePlatformLoginHandler:: event.errorCode = %d", RESULT_FAILED);
        return fail(RESULT_FAILED, locateGetTranslation("Apple platform login, login failed"));
    }
    m_account = {.platform = m_platform,
                 .token = response.token,
                 .vornId = StringUtil::str2int64(response.playerId),
                 .bound = true};
    requestUserInfo();
}
