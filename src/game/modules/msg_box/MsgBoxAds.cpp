/*
 * Decides whether the running advertisement is due, shows it and carries out its action. The
 * login's server version event marks a new day, setupIfDue checks that mark and the number of
 * showings, and setupUi fills the box and stores which advertisement it is. onShow then records
 * the day and counts the showing. The stored settings carry this state from one session to the
 * next.
 */
#include "game/modules/msg_box/MsgBoxAds.h"

#include "base/Localization.h"
#include "game/modules/common/ClientUpdatePrompt.h"
#include "game/modules/common/SupportPages.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/HandlerNews.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/scene/SceneMgr.h"
#include "ui/widgets/Button.h"

namespace {

constexpr int32_t kMaxShowTimes = 2;
// Ids up to this one are looked up as lobby rooms, higher ones as slot themes.
constexpr int32_t kLastRoomId = 999;

/// What the button does. The other numbers up to the last only close the box.
enum Action : int32_t { kShop = 2, kStorePage = 4, kNews = 5, kWebPage = 9, kRoom = 11, kEventCenter = 13 };

// Every action but 1, 3 and 7 has a button, including numbers that have no name here.
bool hasButton(int32_t action)
{
    return action != 1 && action != 3 && action != 7;
}

// Title, content and end time together identify an advertisement, so changing just the end time
// makes it a new one.
bool isStoredAdvertisement(const std::string& title, const std::string& content, int64_t endTime)
{
    const GameSettingMgr& settings = GameSettingMgr::getInstance();
    return settings.getString(GAME_SETTING::ADS_TITLE) == title &&
           settings.getString(GAME_SETTING::ADS_CONTENT) == content &&
           settings.getInt64(GAME_SETTING::ADS_END_TIME) == endTime;
}

void goToRoom(int32_t id)
{
    // Room 805 is checked with HandlerLobby and 1000 with HandlerSlotLobby. An id that the
    // responsible handler does not know leads to the update prompt instead of a jump.
    const bool known = id > kLastRoomId ? HandlerSlotLobby::getInstance().findThemeInfo(id) != nullptr
                                        : HandlerLobby::getInstance().isValidRoomId(id);
    if (known)
        PanelLobby::getInstance().jumpToRoomId(id);
    else
        promptClientUpdate();
}

}  // namespace

bool MsgBoxAds::onInitialized()
{
    m_LblTitle = requireChild<Label>("m_LblTitle");
    m_LblContent = requireChild<Label>("m_LblContent");
    m_LblContent->setLabelState(Label::LABEL_STATE_TOP, true);
    m_LblContent->setLabelState(Label::LABEL_STATE_MIDDLE | Label::LABEL_STATE_BOTTOM, false);
    m_BtnClaim = requireChild<Button>("m_BtnClaim");
    m_LblRateUs = m_BtnClaim->requireChild<Label>("m_LblRateUs");
    m_BtnClaim->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgBoxAds::onBtnClaimClicked);
    // A mark once set survives further events until the box is set up or closed.
    HandlerLogin::getInstance().registerEvent(HandlerLoginEvent::GET_SERVER_VERSION, this,
                                              [this] { m_newDay = m_newDay || isChangeDay(); });
    return true;
}

bool MsgBoxAds::isChangeDay()
{
    // Any difference counts, not just a later day. onShow stores the same login value, so the
    // comparison turns false once the box has been shown.
    return GameSettingMgr::getInstance().getInt64(GAME_SETTING::LAST_ADS_TIME) !=
           HandlerLogin::getInstance().getServerTimeOfDayAtLogin();
}

bool MsgBoxAds::checkShowTimes(const std::string& title, const std::string& content, int64_t endTime)
{
    // The stored count belongs to the stored advertisement, so it is ignored for a different one.
    // For the same one, counts 0 and 1 allow a showing and 2 does not.
    return !isStoredAdvertisement(title, content, endTime) ||
           GameSettingMgr::getInstance().getInt(GAME_SETTING::ADS_SHOW_TIMES) < kMaxShowTimes;
}

bool MsgBoxAds::setupIfDue()
{
    const HandlerMise::ADS_INFO_tag* running = HandlerMise::getInstance().getPopUpAdsInfo();
    // The test for null must stay ahead of checkShowTimes, which reads the advertisement's fields.
    if (!m_newDay || !running || !checkShowTimes(running->title, running->content, running->endTime))
        return false;
    setupUi(*running);
    return true;
}

void MsgBoxAds::setupUi(const HandlerMise::ADS_INFO_tag& advertisement)
{
    m_newDay = false;
    // The box keeps its own copy, because the button's action is read only when it is clicked.
    m_advertisement = advertisement;
    m_LblTitle->setText(advertisement.title);
    m_LblContent->setText(advertisement.content);
    setupClaimButton();

    GameSettingMgr& settings = GameSettingMgr::getInstance();
    // This comparison has to come before the new values are stored; afterwards it would always
    // match, and a new advertisement would inherit the old count.
    if (!isStoredAdvertisement(advertisement.title, advertisement.content, advertisement.endTime))
        settings.setInt(GAME_SETTING::ADS_SHOW_TIMES, 0);
    settings.setString(GAME_SETTING::ADS_TITLE, advertisement.title);
    settings.setString(GAME_SETTING::ADS_CONTENT, advertisement.content);
    settings.setInt64(GAME_SETTING::ADS_END_TIME, advertisement.endTime);
}

void MsgBoxAds::setupClaimButton()
{
    const int32_t action = m_advertisement.action;
    m_BtnClaim->setVisible(hasButton(action));
    if (action == kShop)
        m_LblRateUs->setText(locateGetTranslation("CLAIM"));
    else if (action == kEventCenter)
        m_LblRateUs->setText(locateGetTranslation("GO"));
    else if (action < kEventCenter)
        m_LblRateUs->setText(locateGetTranslation("OK"));
}

void MsgBoxAds::onShow()
{
    GameSettingMgr& settings = GameSettingMgr::getInstance();
    settings.setInt64(GAME_SETTING::LAST_ADS_TIME, HandlerLogin::getInstance().getServerTimeOfDayAtLogin());
    // The count goes up on showing, not on setup, so a box that was only set up does not use up
    // one of its two showings.
    settings.setInt(GAME_SETTING::ADS_SHOW_TIMES, settings.getInt(GAME_SETTING::ADS_SHOW_TIMES) + 1);
}

void MsgBoxAds::onBtnClaimClicked()
{
    // The box closes before the action opens a scene or page. This path does not go through
    // finish, so it sends no button event to a listener.
    close();
    switch (m_advertisement.action) {
    case kShop: SceneMgr::getInstance().pushSubScene(SCENE_IDS::RECHARGE); break;
    case kStorePage: SupportPages::showStorePage(); break;
    case kNews: HandlerNews::getInstance().openNewsPage(); break;
    case kWebPage: SupportPages::showPage(m_advertisement.siteUrl); break;
    case kRoom: goToRoom(m_advertisement.targetId); break;
    case kEventCenter: SceneMgr::getInstance().pushSubScene(SCENE_IDS::EVENT_CENTER); break;
    default: break;
    }
}
