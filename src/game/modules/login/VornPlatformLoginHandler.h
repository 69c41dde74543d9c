#pragma once

#include "game/modules/login/IPlatformLoginHandler.h"

/// Signs in with the name and the password that the player types into the account form.
class VornPlatformLoginHandler : public IPlatformLoginHandler {
public:
    VornPlatformLoginHandler() : IPlatformLoginHandler(LOGIN_PLATFORM::VORN) {}

protected:
    using IPlatformLoginHandler::IPlatformLoginHandler;

    bool beginAttempt() override;
    bool showForm();
    void onFormConfirmed(const std::string& email, const std::string& password);
    virtual void onFormClosed();
    virtual std::string formatRequest(const std::string& email, const std::string& password) const;
};

/// Creates the account first. It is then stored as any other Vorn account.
class VornPlatformRegisterHandler final : public VornPlatformLoginHandler {
public:
    VornPlatformRegisterHandler() : VornPlatformLoginHandler(LOGIN_PLATFORM::VORN_REGISTER) {}

private:
    bool beginAttempt() override;
    void onFormClosed() override;
    std::string formatRequest(const std::string& email, const std::string& password) const override;
};
