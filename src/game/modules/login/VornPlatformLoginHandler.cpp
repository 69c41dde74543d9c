#include "game/modules/login/VornPlatformLoginHandler.h"

#include "base/Deployment.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/Url.h"
#include "game/modules/login/PanelAccountLogin.h"

bool VornPlatformLoginHandler::beginAttempt()
{
    LogUtil::debug("VornPlatformLoginHandler::startLogin");
    return loginWithCache() || showForm();
}

bool VornPlatformLoginHandler::showForm()
{
    PanelAccountLogin& form = PanelAccountLogin::getInstance();
    form.setupUi(m_platform == LOGIN_PLATFORM::VORN_REGISTER ? PanelAccountLogin::MODE::REGISTER
                                                             : PanelAccountLogin::MODE::LOGIN);
    form.show(this, [this, &form](const PanelAccountLoginEvent& event) {
        if (event.result == PanelAccountLoginEvent::LOGIN_RESULT::CONFIRMED)
            onFormConfirmed(form.getEmail(), form.getPassword());
        else
            onFormClosed();
    });
    return true;
}

void VornPlatformLoginHandler::onFormConfirmed(const std::string& email, const std::string& password)
{
    showLoading(true);
    m_account = {.platform = LOGIN_PLATFORM::VORN, .account = email, .bound = true};
    requestAccount(formatRequest(email, password));
}

void VornPlatformLoginHandler::onFormClosed()
{
    LogUtil::debug("platform_login_log:VornPlatformRegisterHandler::onMsgBoxRegisterClosed, sign in user cancel");
    fail(RESULT_CANCELLED, locateGetTranslation("Vorn platform login, user cancel"));
}

std::string VornPlatformLoginHandler::formatRequest(const std::string& email, const std::string& password) const
{
    return Url::format(deployment().VORN_LOGIN_VORN_URL, email, password);
}

bool VornPlatformRegisterHandler::beginAttempt()
{
    LogUtil::debug("VornPlatformRegisterHandler::startLogin");
    return loginWithCache() || showForm();
}

void VornPlatformRegisterHandler::onFormClosed()
{
    LogUtil::debug("platform_login_log:VornPlatformRegisterHandler::onMsgBoxRegisterClosed, register user cancel");
    fail(RESULT_CANCELLED, locateGetTranslation("Vorn platform register, user cancel"));
}

std::string VornPlatformRegisterHandler::formatRequest(const std::string& email, const std::string& password) const
{
    return Url::format(deployment().VORN_REGISTER_URL, password, password, email);
}
