#include "game/modules/login/PanelAccountLogin.h"

#include "base/Localization.h"
#include "base/StringUtil.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/EditBox.h"

namespace {

constexpr int kMaxInputLength = 20;
/// Characters as the player counts them, not bytes.
constexpr size_t kMinAccountLength = 4;

constexpr float kStartScale = 0.2f;
constexpr float kGrowTime = 0.2f;
constexpr float kBounceTime = 0.08f;
constexpr float kCloseTime = 0.2f;

/// Always false, as the result of the check that has failed.
bool complain(const char* message, const char* title)
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(locateGetTranslation(message), locateGetTranslation(title), MsgBoxCommon::kOk);
    box.showUnheard();
    return false;
}

}  // namespace

bool PanelAccountLogin::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/AccountLogin.xml", this);
}

bool PanelAccountLogin::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    CoordinateUtil::centerWindow(this);
    m_LblTitle = requireChild<Label>("m_Panel2/m_LblTitle");
    requireChild<Button>("m_BtnClose")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        dispatchLoginResult(LOGIN_RESULT::CLOSED);
    });
    auto* confirm = requireChild<Button>("m_Panel3/m_BtnLogin");
    confirm->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelAccountLogin::onBtnLoginClicked);
    m_LblLogin = confirm->requireChild<Label>("m_LblLogin");

    m_EdtAccount = requireChild<EditBox>("m_Panel3/m_Panel3/m_EdtAccount");
    m_EdtAccount->setEditBoxState(EditBox::EDITBOX_STATE_EMAIL, true);
    m_EdtAccount->setTips(locateGetTranslation("Vorn Account/Email"));
    m_EdtPassword = requireChild<EditBox>("m_Panel3/m_Panel4/m_EdtPassword");
    m_EdtPassword->setEditBoxState(EditBox::EDITBOX_STATE_PASSWORD, true);
    m_EdtPassword->setTips(locateGetTranslation("Password"));
    for (EditBox* box : {m_EdtAccount, m_EdtPassword})
        box->setMaxLength(kMaxInputLength);
    return true;
}

void PanelAccountLogin::setupUi(MODE mode)
{
    m_mode = mode;
    const bool registering = mode == MODE::REGISTER;
    m_LblLogin->setText(locateGetTranslation(registering ? "Register" : "Login"));
    m_LblTitle->setText(locateGetTranslation(registering ? "Sign up with Vorn" : "Login with Vorn"));
    m_EdtAccount->setText(registering ? "" : GameSettingMgr::getInstance().getString(GAME_SETTING::LAST_VORN_ACCOUNT));
    m_EdtPassword->setText("");
}

const std::string& PanelAccountLogin::getEmail() const
{
    return m_EdtAccount->getText();
}

const std::string& PanelAccountLogin::getPassword() const
{
    return m_EdtPassword->getText();
}

void PanelAccountLogin::open()
{
    using namespace act;
    m_open = true;
    UiSystem::getInstance().showModalWindow(this);
    setAlpha(1);
    setScale(kStartScale);
    m_animation.run(sequence(scaleTo(this, kStartScale, 1.05f, kGrowTime), scaleTo(this, 1.05f, 0.95f, kBounceTime),
                             scaleTo(this, 0.95f, 1, kBounceTime)));
}

void PanelAccountLogin::close()
{
    using namespace act;
    m_open = false;
    m_animation.run(sequence(combine(scaleTo(this, 1.2f, 0.05f, kCloseTime), alphaTo(this, 1, 0, kCloseTime)),
                             call(this, &PanelAccountLogin::onClosed)));
}

void PanelAccountLogin::onClosed()
{
    setScale(1);
    setAlpha(1);
    m_EdtPassword->setText("");
    UiSystem::getInstance().closeModalWindow(this);
}

bool PanelAccountLogin::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    dispatchLoginResult(LOGIN_RESULT::CLOSED);
    return true;
}

void PanelAccountLogin::onBtnLoginClicked()
{
    if (!checkAccount() || !checkPassword())
        return;
    GameSettingMgr::getInstance().setString(GAME_SETTING::LAST_VORN_ACCOUNT, getEmail());
    dispatchLoginResult(LOGIN_RESULT::CONFIRMED);
}

bool PanelAccountLogin::checkAccount() const
{
    const std::string& account = getEmail();
    if (m_mode == MODE::REGISTER) {
        return StringUtil::isValidEmailFormat(account) ||
               complain(account.empty() ? "Enter a valid email address to recover important account information in the "
                                          "future (A-Z ,a-z, 0-9, no spaces)."
                                        : "You have entered an invalid address.",
                        "Invalid Email Format");
    }
    return StringUtil::utf8to32(account).size() >= kMinAccountLength ||
           complain(account.empty() ? "Please enter your Account name."
                                    : "Invalidate account format must greater then 4",
                    "Invalid Account Format");
}

bool PanelAccountLogin::checkPassword()
{
    if (StringUtil::isValidPasswordFormat(getPassword()))
        return true;
    const bool wasEmpty = getPassword().empty();
    m_EdtPassword->setText("");
    return complain(wasEmpty ? "Please enter a Password."
                             : "Please enter a Password between 4~16 characters (A-Z, a-z, 0-9, no spaces).",
                    "Invalid Password Format");
}

void PanelAccountLogin::dispatchLoginResult(LOGIN_RESULT result)
{
    if (!m_open)
        return;
    close();
    dispatchEvent(PanelAccountLoginEvent(result));
}
