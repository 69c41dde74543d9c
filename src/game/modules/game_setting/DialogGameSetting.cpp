/*
 * Fills the settings dialog and carries out what its buttons ask for. The bind methods run once at
 * initialization and look up the controls, while `updateUi` copies the stored settings and the
 * current account into them, at each showing and after each changed setting. A switch writes to
 * `GameSettingMgr`, whose event then leads back to `updateUi`. Binding an account runs from the
 * button through `HandlerBind` to `onBindResult`, which stores a success in `AccountMgr` before
 * the labels are drawn again.
 */
#include "game/modules/game_setting/DialogGameSetting.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "base/Format.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/modules/common/SupportPages.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/HandlerBind.h"
#include "game/modules/login/HandlerPlatformLoginATL.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/role/HandlerOtherUserInfo.h"
#include "game/modules/role/HandlerRole.h"
#include "game/net/IMsgMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"
#include "protocol/LoginMessages.h"
#include "ui/timeline/RootTimeLine.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/ToggleButton.h"

namespace {

constexpr int32_t kPlatformPhotoHeadId = 0;

/// As the analytics number them.
enum class BindStep : uint32_t { Started = 1, Bound = 2, Stored = 4, Cancelled = 6, Failed = 7 };

void logBindStep(BindStep step)
{
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::BindAccount, static_cast<uint32_t>(step));
}

// The message is itself the key for the translation, so callers pass the English text and not a
// translated one.
void showBindNotice(const std::string& message)
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(locateGetTranslation(message), locateGetTranslation("Bind Account"), MsgBoxCommon::kOk);
    box.showUnheard();
}

// Serves both successful results. The account is stored and flushed before anyone is told of the
// new platform, so listeners that ask `AccountMgr` find the binding already there. `Bound` is
// logged on entry and `Stored` only after all steps, so a log that has the first without the
// second shows a run that broke off between them.
void adoptBinding(const HandlerBindEvent& event)
{
    logBindStep(BindStep::Bound);
    HandlerRole& role = HandlerRole::getInstance();
    role.requestChangeSystemHead(kPlatformPhotoHeadId);

    AccountMgr& accounts = AccountMgr::getInstance();
    // A copy: the changes below count for nothing until `setCurrentAccount` hands it back.
    AccountMgr::ACCOUNT_INFO_tag account = accounts.getCurrentAccount();
    account.platform = event.platform;
    account.account = event.account;
    account.bound = true;
    // BOUND_WITHOUT_USER_INFO brings no profile, so the former name and picture stay instead of
    // being overwritten.
    if (event.result == HandlerBindEvent::RESULT::BOUND) {
        account.name = event.name;
        account.picUrl = event.picUrl;
    }
    accounts.setCurrentAccount(account);
    accounts.flush();

    // Read from the changed copy, so a name that came with the binding is the one passed on.
    HandlerOtherUserInfo::getInstance().setUserNewName(account.vornId, account.getDisplayName());
    role.dispatchEvent(HandlerRoleEvent(HandlerRoleEvent::CHAGED_LOGIN_PLATFORM));
    logBindStep(BindStep::Stored);
    LogUtil::debug("bind success");
}

}  // namespace

// The bind methods must come first: the tab handler below uses `m_PanelSendMail`, which
// `bindSupport` sets, and `updateUi` needs the switches and the account's controls.
bool DialogGameSetting::onInitialized()
{
    bindSwitches();
    bindAccount();
    bindSupport();
    bindAbout();

    auto* tabs = requireChild<TabBar>("m_TabBar");
    // The mail panel is a child of the dialog and not of a page, so changing tabs would not take
    // it away.
    tabs->registerEvent(TabBarEvent::TAB_CHANGED, this, [this] { m_PanelSendMail->setVisible(false); });
    tabs->setShowPageFromIndex(0);
    // Any setting that changes refreshes the whole dialog, also when the change came from
    // elsewhere in the game.
    GameSettingMgr::getInstance().registerEvent(GameSettingMgrEvent::SETTING_CHANGED, this,
                                                &DialogGameSetting::updateUi);
    return true;
}

// The path starts at the dialog itself, so buttons on nested panels need their full path, such as
// "m_PanelAbout/m_PanelContent/m_BtnPrivacyPolicy".
Button* DialogGameSetting::bindButton(std::string_view path, std::function<void()> onClicked)
{
    auto* button = requireChild<Button>(path);
    button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, std::move(onClicked));
    return button;
}

void DialogGameSetting::bindSwitches()
{
    IWindow* page = requireChild("m_PanelSetting/m_PanelGameSet");
    // Adding a switch takes only a line here: storing its state and showing it both loop over this
    // map. Its setting must be a bool, as `setBool` and `getBool` are used for all of them.
    m_switches = {{GAME_SETTING::MUSIC, page->requireChild<ToggleButton>("m_TgbMusic")},
                  {GAME_SETTING::SFX, page->requireChild<ToggleButton>("m_TgbSfx")},
                  {GAME_SETTING::NOTIFICATION, page->requireChild<ToggleButton>("m_TgbNotify")}};
    for (const auto& [setting, toggle] : m_switches) {
        // Captures the id and the pointer by value, because the loop's names are gone when the
        // player taps.
        toggle->registerEvent(ButtonEvent::BUTTON_CHECKED, this, [setting, toggle] {
            GameSettingMgr::getInstance().setBool(setting, toggle->isChecked());
        });
    }
    // This comes on top of the handler from the loop: that one stores the state, this one
    // announces it.
    m_switches[GAME_SETTING::NOTIFICATION]->registerEvent(ButtonEvent::BUTTON_CHECKED, this,
                                                          &DialogGameSetting::onBtnNotifyChecked);
}

void DialogGameSetting::bindAccount()
{
    const std::string page = "m_PanelSetting/m_PanelGameSet/";
    m_LblVornId = requireChild<Label>(page + "m_LblVornId");
    m_LblName = requireChild<Label>(page + "m_LblName");
    m_BtnLogin = bindButton(page + "m_BtnLogin", [this] { close(); });
    m_BtnLogin->setVisible(false);
    m_BtnBind = bindButton(page + "m_BtnBind", [this] { onBtnBindClicked(); });
    bindButton(page + "m_BtnAccount", [] {
        RootTimeLine::getInstance().addSubTimeLine(HandlerPlatformLoginATL::switchAccount(LOGIN_PLATFORM::GOOGLE_PLUS));
    });
}

void DialogGameSetting::bindSupport()
{
    m_PanelSendMail = requireChild("m_PanelSendMail");
    // Centres the panel: in a dialog 1280 wide, a panel 600 wide lands at 640 - 300 = 340.
    m_PanelSendMail->setPosition(halfOf(getSize()) - halfOf(m_PanelSendMail->getSize()));
    m_PanelSendMail->setVisible(false);
    bindButton("m_PanelSetting/m_BtnGameFAQ", &SupportPages::showFaq);
    bindButton("m_PanelSetting/m_BtnSendATicket", &SupportPages::showTicketForm);
    bindButton("m_PanelSetting/m_BtnEmail", [this] { m_PanelSendMail->setVisible(true); });
    bindButton("m_PanelSendMail/m_BtnCloseMail", [this] { m_PanelSendMail->setVisible(false); });

    // A mail is stamped with the server's time: `HandlerLogin` composes it when that comes.
    const auto bindTopic = [this](const std::string& id, MsgServerTime::Kind topic) {
        // The topic is captured by value, since `bindTopic` has returned long before a click. The
        // click only asks for the time; the topic travels in the request so that the answer can be
        // matched to a subject.
        bindButton("m_PanelSendMail/m_PanelContent/" + id, [this, topic] {
            m_PanelSendMail->setVisible(false);
            MsgServerTime request;
            request.kind = topic;
            IMsgMgr::getInstance().sendMessage(request);
        });
    };
    bindTopic("m_BtnPurchasingIssue", MsgServerTime::Kind::PurchasingIssue);
    bindTopic("m_BtnConnectionIssue", MsgServerTime::Kind::ConnectionIssue);
    bindTopic("m_BtnOtherProblem", MsgServerTime::Kind::OtherProblem);
    bindTopic("m_BtnGiveFeedback", MsgServerTime::Kind::Feedback);
}

void DialogGameSetting::bindAbout()
{
    IWindow& page = *requireChild("m_PanelAbout/m_PanelContent");
    // The pattern is translated first and filled afterwards, so each translation must keep both
    // %s, the version name before the build's number.
    page.requireChild<Label>("m_LbVersion")
        ->setText(strformat(locateGetTranslation("Version: %s (%s)"), ISystemUtil::getInstance().getVersionName(),
                            deployment().SVN_VERSION));
    page.requireChild("m_LblAboutContent")->setVisible(true);
    page.requireChild("m_LblAboutContentIos")->setVisible(false);
    bindButton("m_PanelAbout/m_PanelContent/m_BtnTermsOfService",
               [] { SupportPages::showPage(deployment().TERMS_OF_SERVICE_URL); });
    bindButton("m_PanelAbout/m_PanelContent/m_BtnPrivacyPolicy",
               [] { SupportPages::showPage(deployment().PRIVACY_POLICY_URL); });
    bindGmPanel(page);
}

// The three children are looked up and the panel is hidden whether or not SHOW_GM_CMD is set, so
// the layout must contain them in both cases. With it set, lifting a touch from the about text
// opens or closes the panel and empties the command.
void DialogGameSetting::bindGmPanel(IWindow& page)
{
    IWindow* panel = page.requireChild("m_PanelGmCmd");
    auto* command = panel->requireChild<EditBox>("m_EdtGmCmd");
    auto* send = panel->requireChild<Button>("m_BtnSend");
    panel->setVisible(false);
    if constexpr (SHOW_GM_CMD) {
        page.requireChild("m_LblAboutContent")->registerEvent(TouchEvent::TOUCH_EVENT_END, this, [panel, command] {
            command->setText("");
            panel->setVisible(!panel->isVisible());
        });
        send->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                            [command] { HandlerMise::getInstance().requestGmCmd(command->getText()); });
    }
}

void DialogGameSetting::onShow()
{
    // The account may have been bound or renamed from another screen since the dialog was last shown.
    updateUi();
}

void DialogGameSetting::updateUi()
{
    // The method is public and may be called before the first showing, when the labels and buttons
    // are still null.
    if (!isInitialized())
        return;
    for (const auto& [setting, toggle] : m_switches) {
        const bool on = GameSettingMgr::getInstance().getBool(setting);
        toggle->setChecked(on, false);
        toggle->requireChild("m_LblOn")->setVisible(on);
        toggle->requireChild("m_LblOff")->setVisible(!on);
    }

    const auto& account = AccountMgr::getInstance().getCurrentAccount();
    const bool isGuest = account.platform == LOGIN_PLATFORM::GUEST;
    m_BtnLogin->setText(locateGetTranslation(isGuest ? "Login" : "Switch Account"));
    // Offered only to a guest who is not yet bound. After `adoptBinding` has set the platform and
    // `bound`, the next refresh hides the button.
    m_BtnBind->setVisible(isGuest && !account.bound);
    m_LblName->setText(account.getDisplayName());
    m_LblVornId->setInt64(account.vornId);
}

// Reads the toggle and not the stored setting, so the message is right whichever of the toggle's
// two handlers runs first.
void DialogGameSetting::onBtnNotifyChecked()
{
    MsgRoleInfo notice;
    notice.kind = MsgRoleInfo::Kind::NotificationsChanged;
    notice.notificationsOn = m_switches[GAME_SETTING::NOTIFICATION]->isChecked();
    ISystemUtil::getInstance().sendLocalMessage(notice);
}

// Only starts the binding; the outcome arrives in `onBindResult`.
void DialogGameSetting::onBtnBindClicked()
{
    logBindStep(BindStep::Started);
    HandlerBind::getInstance().startBind(LOGIN_PLATFORM::GOOGLE_PLUS, this, &DialogGameSetting::onBindResult);
}

void DialogGameSetting::onBindResult(const HandlerBindEvent& event)
{
    LogUtil::debug("DialogAccountBind::onBindResult platform=%d, result=%d, accountName=%s, vornError=%s",
                   event.platform, event.result, event.account, event.errorText);
    using enum HandlerBindEvent::RESULT;
    // Cancelling is no failure: it is logged, but there is no notice and the dialog stays open,
    // unlike the other outcomes.
    if (event.result == CANCELLED)
        return logBindStep(BindStep::Cancelled);

    if (event.result == BOUND || event.result == BOUND_WITHOUT_USER_INFO) {
        adoptBinding(event);
        showBindNotice("bind account success");
        updateUi();
    } else {
        // Every result other than the cancelled and the two bound ones ends up here. The event's
        // own text is preferred, and the general sentence stands in when it is empty.
        logBindStep(BindStep::Failed);
        showBindNotice(event.errorText.empty() ? "Failed to bind account." : event.errorText);
    }
    close();
}
