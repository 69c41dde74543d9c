#include "game/modules/login/GuestPlatformLoginHandler.h"

#include "base/Deployment.h"
#include "base/LogUtil.h"
#include "base/Url.h"

bool GuestPlatformLoginHandler::beginAttempt()
{
    showLoading(true);
    LogUtil::debug("GuestPlatformLoginHandler::startLogin");
    if (!loginWithCache()) {
        const Signature signature;
        requestAccount(
            Url::format(deployment().GUEST_LOGIN_VORN_URL, signature.deviceId, signature.time, signature.digest));
    }
    return true;
}
