/*
 * Keeps one bar of money, level, head and buttons in step with the game's handlers and moves it
 * from screen to screen. Attaching looks up the children, wires the buttons, subscribes to the
 * handlers and then fills in the values once. After that, events call the same update methods,
 * which read the current values from the singletons rather than from the event. The end of a scene
 * transition picks what is visible, shifts the money panels for the event centre and puts the bar
 * on the new screen. The scene id recorded by that last step decides what the return button does.
 */
#include "game/custom_controls/PanelTopRoleInfo.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/custom_controls/PictureCoin.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/custom_controls/ProgressBarExp.h"
#include "game/custom_controls/UserImage.h"
#include "game/effects/LoopingClips.h"
#include "game/modules/earn_coin/HandlerEarnCoin.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/game_setting/DialogGameSetting.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/HandlerNews.h"
#include "game/modules/lobby/head_image/PanelSetHeadIcon.h"
#include "game/modules/mise/DialogActivityPopup.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/rank/DialogRank.h"
#include "game/modules/rank/PictureRankFlag.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/role/OwnHead.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/QuitGameAlert.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/star/DialogStar.h"
#include "game/scene/SceneMgr.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimeUtil.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/CoordinateUtil.h"
#include "ui/IScreen.h"
#include "ui/widgets/Button.h"

#include <utility>

namespace {

constexpr float kLevelScale = 0.8f;
constexpr Point kEventClipOffset{0, -6};

// In the event centre.
constexpr Point kCoinShift{150, -15};
constexpr Point kCashShift{175, -15};
// Counted from the right end of the cash panel before its shift. The panel itself moves by 175, so
// the button lands 200 - 175 = 25 to the right of the shifted end.
constexpr Point kReturnFromCashEnd{200, -25};

const CustomTimer& loginRewardTimer()
{
    return HandlerLobby::getInstance().getLoginReward().timer;
}

}  // namespace

// Defined here, where PanelSetHeadIcon is a complete type, because the unique_ptr member has to
// delete it.
PanelTopRoleInfo::PanelTopRoleInfo() = default;
PanelTopRoleInfo::~PanelTopRoleInfo() = default;

// The order matters: bindButtons, bindRankFlag and the update methods use pointers that
// bindChildren sets. The updates at the end show the present state at once instead of waiting for
// the first event of each kind.
bool PanelTopRoleInfo::postAttachedFromXml()
{
    CoordinateUtil::setWindowTopMost(this);
    // Recorded after setWindowTopMost, so that any move it makes counts as part of the home
    // position. onScreenSwitched returns the bar to this point.
    m_home = getPosition();
    bindChildren();
    bindButtons();
    bindRankFlag();
    listenToHandlers();

    updateCoinAndCash();
    updateLevelInfo();
    updateHeadImage();
    updateRewardTimer();
    updateEventNum();
    return SoundPanel::postAttachedFromXml();
}

// Looks up the children once and keeps plain pointers to them; a slash in an id steps into a
// nested child. It has to run before any layout change, because the positions it stores are the
// ones updateLayout later shifts from.
void PanelTopRoleInfo::bindChildren()
{
    // Keeps the position from the layout with the window, so that shifts are always added to the
    // original place and do not pile up over repeated scene changes.
    const auto place = [this](std::string_view id) {
        IWindow* window = requireChild(id);
        return Placed{window, window->getPosition()};
    };
    m_PanelCoin = place("m_PanelCoin");
    m_PanelCash = place("m_PanelCash");
    m_BtnReturn = place("m_BtnReturn");

    m_LblCoin = requireChild<Label>("m_PanelCoin/m_LblCoin");
    m_PicCoin = requireChild<PictureCoin>("m_PanelCoin/m_PicCoin");
    m_LblCash = requireChild<Label>("m_PanelCash/m_LblCash");
    m_PicCash = requireChild<PictureCoin>("m_PanelCash/m_PicCash");
    m_PanelCashHint = requireChild("m_PanelCash/m_PanelCashHint");
    m_LblLoginRewardTime = m_PanelCashHint->requireChild<Label>("m_LblLoginRewardTime");

    m_PanelRoleInfo = requireChild("m_PanelRoleInfo");
    m_ExpProgressBar = m_PanelRoleInfo->requireChild<ProgressBarExp>("m_ExpProgressBar");
    m_LblLevel = m_PanelRoleInfo->requireChild<Label>("m_LblLevel");
    m_LblLevel->setScale(kLevelScale);
    m_LblExp = m_PanelRoleInfo->requireChild<Label>("m_LblExp");
    m_PicHead = m_PanelRoleInfo->requireChild<UserImage>("m_PicHeadBg/m_PicHead");

    m_BtnSetting = requireChild<Button>("m_BtnSetting");
    m_BtnStar = requireChild<Button>("m_BtnStar");
    m_PanelFuncs = requireChild("m_PanelFuncs");
    m_BtnRank = m_PanelFuncs->requireChild<Button>("m_BtnRank");
    m_BtnTresureTree = m_PanelFuncs->requireChild<Button>("m_BtnTresureTree");
    m_PanelClip = m_BtnTresureTree->requireChild("m_PanelClip");
    m_PicEventBlock = m_PanelClip->requireChild("m_PicEventBlock");
    m_PicCountTipEventCenter = m_PanelFuncs->requireChild<PictureCountTip>("m_PicCountTipEventCenter");

    // Detached from the bar, so the unique_ptr owns it from here on. isInited() tests this pointer
    // and so turns true at this step.
    m_PanelSelHeadIcon = detachChild(requireChild<PanelSetHeadIcon>("m_PanelSelHeadIcon"));
}

// Connects each button to its action. Star, settings, buy-cash and return clicks do nothing while
// isNewbieHelp() is true; that check is made at click time, so it follows the state of the help as
// it changes.
void PanelTopRoleInfo::bindButtons()
{
    // The handler may be a member function or a lambda; both are registered with this panel as the
    // listener.
    const auto onClick = [this](std::string_view path, auto handler) {
        requireChild<Button>(path)->registerEvent(ButtonEvent::BUTTON_CLICKED, this, handler);
    };
    // The button and the mask in each money panel share one action, so a click on either does the
    // same.
    onClick("m_PanelCash/m_BtnBuyCash", &PanelTopRoleInfo::onBuyCashClicked);
    onClick("m_PanelCash/m_BtnCashMask", &PanelTopRoleInfo::onBuyCashClicked);
    for (const char* path : {"m_PanelCoin/m_BtnBuyCoin", "m_PanelCoin/m_BtnCoinMask"})
        onClick(path, [] { DialogExchangeCurrency::getInstance().show(); });
    onClick("m_BtnStar", [] {
        if (HandlerNewbie::getInstance().isNewbieHelp())
            return;
        DialogStar::getInstance().setMaskShowState(false);
        DialogStar::getInstance().show();
    });
    onClick("m_PanelFuncs/m_BtnRank", [] { DialogRank::getInstance().show(); });
    onClick("m_BtnSetting", [] {
        if (!HandlerNewbie::getInstance().isNewbieHelp())
            DialogGameSetting::getInstance().show();
    });
    onClick("m_PanelFuncs/m_BtnTresureTree", [] { DialogActivityPopup::getInstance().show(); });
    onClick("m_BtnReturn", &PanelTopRoleInfo::onReturnClicked);
    for (Button* button : {m_BtnSetting, m_BtnRank, m_BtnTresureTree})
        button->setPressOffset(0, 0);

    if (m_PanelSelHeadIcon) {
        // The same button is handed to the head panel and also wired below to toggle it, so the
        // two calls have to name the same child.
        m_PanelSelHeadIcon->setToggleBtn(m_PanelRoleInfo->requireChild("m_BtnRoleInfo"));
        m_PanelSelHeadIcon->hide();
        onClick("m_PanelRoleInfo/m_BtnRoleInfo", [this] { m_PanelSelHeadIcon->toggle(); });
        // Registered with the head panel as the listener, not the bar, since show() is called on
        // that object.
        HandlerEarnCoin::getInstance().registerEvent(HandlerEarnCoinEvent::EVENT_SET_HEAD_ICON,
                                                     m_PanelSelHeadIcon.get(), &PanelSetHeadIcon::show);
    }
}

// Keeps the rank flag hidden from role initialisation until the player's own rank arrives. Both
// handlers are registered with the flag as the listener, because it is the only object they touch.
void PanelTopRoleInfo::bindRankFlag()
{
    auto* flag = m_BtnRank->requireChild<PictureRankFlag>("m_PicRankFlag");
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, flag,
                                             [flag] { flag->setVisible(false); });
    HandlerRank::getInstance().registerEvent(HandlerRankEvent::EVENT_SELF_RANK_CHANGE, flag, [flag] {
        constexpr int32_t kDailyBingos = 1;
        // The rank is read again from HandlerRank on each change, and only the entry of this one
        // rank type is shown, even if the change was in another type.
        flag->setRankInfo(HandlerRank::getInstance().getSelfRankByRankType(kDailyBingos));
        flag->setVisible(true);
    });
}

// Subscribes the update methods to the events that can make their values stale. ROLE_INFO_UPDATE
// is registered twice on purpose of coverage: one handler refreshes the money, the other the
// level. Several events may lead to one method, which is harmless because each call only writes
// the current values again.
void PanelTopRoleInfo::listenToHandlers()
{
    using Self = PanelTopRoleInfo;

    HandlerRole& role = HandlerRole::getInstance();
    role.registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, this, &Self::updateHeadImage);
    role.registerEvent(HandlerRoleEvent::UPDATE_SYSTEM_HEAD, this, &Self::updateHeadImage);
    role.registerEvent(HandlerRoleEvent::ROLE_INFO_UPDATE, this, &Self::updateCoinAndCash);
    role.registerEvent(HandlerRoleEvent::ROLE_INFO_COINS_UPDATE, this, &Self::updateCoinAndCash);
    role.registerEvent(HandlerRoleEvent::ROLE_INFO_COINS_CRINKLE, this, &Self::onCoinsCrinkle);
    role.registerEvent(HandlerRoleEvent::ROLE_INFO_UPDATE, this, &Self::updateLevelInfo);
    role.registerEvent(HandlerRoleEvent::ROLE_INFO_LEVEL_UPDATED, this, &Self::updateLevelInfo);
    role.registerEvent(HandlerRoleEvent::ROLE_INFO_EXP_UPDATE, this, &Self::updateLevelInfo);

    HandlerLobby& lobby = HandlerLobby::getInstance();
    lobby.registerEvent(HandlerLobbyEvent::LOGIN_REWARD_TIMER, this, &Self::updateRewardTimer);
    // Hides the hint and drops the timer together, so that no further tick writes to a hidden
    // label.
    lobby.registerEvent(HandlerLobbyEvent::LOGIN_REWARD_TIME_OVER, this, [this] {
        m_PanelCashHint->setVisible(false);
        removeRewardTimer();
    });

    HandlerMise& mise = HandlerMise::getInstance();
    mise.registerEvent(HandlerMiseEvent::UPDATE_ROLE_HEAD_ICON, this, &Self::onHeadIconUploaded);
    mise.registerEvent(HandlerMiseEvent::UPDATE_UNREAD_ACTIVITY, this, &Self::updateEventNum);
    mise.registerEvent(HandlerMiseEvent::UPDATE_ACTIVITY_INFO, this, &Self::updateEventNum);
    HandlerNews::getInstance().registerEvent(HandlerNewsEvent::NEWS_UPDATE, this, &Self::updateEventNum);

    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &Self::onScreenSwitched);
}

// Prepares the bar for the new scene and then moves it there. In the lobby the return button is
// hidden and the function buttons are shown; the room and the slot machines reverse that; the
// event centre also hides the role info, star and settings.
void PanelTopRoleInfo::onScreenSwitched(const SceneMgrEvent& event)
{
    using enum SCENE_IDS;
    const SCENE_IDS scene = event.sceneId;
    // For any other scene, or without a screen, the bar stays with its present parent and only its
    // timer is dropped. The next supported scene starts the timer again through updateRewardTimer.
    if (!event.screen || (scene != LOBBY && scene != ROOM && scene != SLOT_GAME && scene != EVENT_CENTER)) {
        removeRewardTimer();
        return;
    }
    m_PanelCoin.window->setVisible(true);
    m_PanelCash.window->setVisible(true);
    m_BtnReturn.window->setVisible(scene != LOBBY);
    m_BtnReturn.window->setAlpha(1);
    m_PanelFuncs->setVisible(scene == LOBBY);
    m_PanelRoleInfo->setVisible(scene != EVENT_CENTER);
    m_BtnStar->setVisible(scene != EVENT_CENTER);
    m_BtnSetting->setVisible(scene != EVENT_CENTER);

    updateLayout(scene == EVENT_CENTER);
    updateRewardTimer();
    // Undoes any move made since attaching, so that the bar arrives on each screen at the same
    // place.
    setPosition(m_home);
    bindToScene(*event.screen, scene);
}

// Computes each position from its stored home, so calling it twice with the same argument changes
// nothing. For example, a cash panel at home (300, 10) and 160 wide goes to (475, -5) in the event
// centre and ends at x 635, while the return button goes to (460 + 200, 10 - 25) = (660, -15).
void PanelTopRoleInfo::updateLayout(bool inEventCenter)
{
    // The event centre has a strip of its own, with its title on it.
    requireChild("m_PanelStrip")->setVisible(!inEventCenter);

    // Uses the home position, not the current one, which may already be shifted.
    const Point cashEnd = m_PanelCash.home + Point{m_PanelCash.window->getSize().width, 0};
    m_PanelCoin.window->setPosition(m_PanelCoin.home + (inEventCenter ? kCoinShift : Point{}));
    m_PanelCash.window->setPosition(m_PanelCash.home + (inEventCenter ? kCashShift : Point{}));
    m_BtnReturn.window->setPosition(inEventCenter ? cashEnd + kReturnFromCashEnd : m_BtnReturn.home);
}

// The scene id changes only when addChild accepts the bar. If it returns false, m_sceneId keeps
// its value, and the return button goes on acting for the scene recorded before.
void PanelTopRoleInfo::bindToScene(IWindow& screen, SCENE_IDS sceneId)
{
    if (screen.addChild(this))
        m_sceneId = sceneId;
}

Point PanelTopRoleInfo::getPicCoinCenterPos() const
{
    return m_PicCoin->getScreenPositionCenter();
}

// Gives the centre of the icon, as getPicCoinCenterPos does, although its name does not say so.
Point PanelTopRoleInfo::getPicCashScreenPos() const
{
    return m_PicCash->getScreenPositionCenter();
}

// The label getters use getScreenPosition rather than the centre that the icon getters return, so
// the two kinds of point are not interchangeable.
Point PanelTopRoleInfo::getLblCoinScreenPos() const
{
    return m_LblCoin->getScreenPosition();
}

Point PanelTopRoleInfo::getLblCashScreenPos() const
{
    return m_LblCash->getScreenPosition();
}

// Shows the amounts meant for display, which HandlerRole offers through getters of their own.
void PanelTopRoleInfo::updateCoinAndCash()
{
    const HandlerRole& role = HandlerRole::getInstance();
    m_LblCoin->setText(CoinsUtil::format9DigitsCoinsStr(role.getCoinsForDisplay()));
    m_LblCash->setText(CoinsUtil::format9DigitsCoinsStr(role.getCashsForDisplay()));
}

// Pops only the icons whose amount changed; one event can pop both. Each icon limits its own rate,
// so a burst of events needs no check here.
void PanelTopRoleInfo::onCoinsCrinkle(const HandlerRoleEvent& event)
{
    if (event.coinsChanged)
        m_PicCoin->hint();
    if (event.cashChanged)
        m_PicCash->hint();
}

// Refreshes level, experience text and bar from HandlerRole. The stored pair is overwritten only
// after the log line, which prints the old values beside the new.
void PanelTopRoleInfo::updateLevelInfo()
{
    const HandlerRole& role = HandlerRole::getInstance();
    LogUtil::debug("updateLevelInfo old= [%lld - %lld], new = [%lld - %lld]", m_shownExp, m_shownMaxExp, role.getExp(),
                   role.getMaxExp());
    m_shownExp = role.getExp();
    m_shownMaxExp = role.getMaxExp();
    m_LblLevel->setText(StringFormater::strFormatLevelNoDot(role.getLevel()));
    // The bar takes the pair that fitRange returns, while the label prints the 64-bit values
    // unchanged, for instance "1200 / 5000".
    const auto [current, total] = ProgressBarH::fitRange(m_shownExp, m_shownMaxExp);
    m_ExpProgressBar->setProgress(current, total);
    m_LblExp->setText(strformat("%lld / %lld", m_shownExp, m_shownMaxExp));
}

void PanelTopRoleInfo::updateHeadImage()
{
    showOwnHead(*m_PicHead);
}

// Sets the id on the picture directly instead of going through showOwnHead as updateHeadImage
// does.
void PanelTopRoleInfo::onHeadIconUploaded()
{
    LogUtil::debug("refresh head icon");
    m_PicHead->setVornId(HandlerRole::getInstance().getVornId(), true);
}

// Matches the hint and the timer to the time left. It may be called repeatedly: m_rewardTimerId is
// 0 when no timer runs, so a second call does not schedule a second one.
void PanelTopRoleInfo::updateRewardTimer()
{
    const int32_t remaining = loginRewardTimer().getRemain();
    m_PanelCashHint->setVisible(remaining > 0);
    if (remaining == 0) {
        removeRewardTimer();
    } else if (m_rewardTimerId == 0) {
        m_rewardTimerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, &PanelTopRoleInfo::onTimer, 1,
                                                                               TimerDispatcher::kForever);
        // Writes the text at once, so the label does not show an old time until the first tick.
        setRewardTime(remaining);
    }
}

// Resets the id to 0 as it cancels, which lets updateRewardTimer schedule again later. It is also
// called when no timer runs, and then passes 0.
void PanelTopRoleInfo::removeRewardTimer()
{
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_rewardTimerId, 0));
}

/// It reads the count-down rather than counting its own ticks, which stop while the game is in the background.
void PanelTopRoleInfo::onTimer()
{
    // At zero it only notifies the lobby. The timer itself is cancelled elsewhere: by the
    // LOGIN_REWARD_TIME_OVER handler, by updateRewardTimer, or on a switch to a scene without the
    // bar.
    if (const int32_t remaining = loginRewardTimer().getRemain(); remaining > 0)
        setRewardTime(remaining);
    else
        HandlerLobby::getInstance().notifyUpdateLoginUi(0, true);
}

// Pads each part to two digits, so 1 hour, 2 minutes and 5 seconds read "01:02:05". When the lobby
// asks for a refresh, it is passed the hours as well.
void PanelTopRoleInfo::setRewardTime(int32_t seconds)
{
    const TimeUtil::TimeInfo time = TimeUtil::getTimeInfo(seconds);
    m_LblLoginRewardTime->setText(strformat("%02d:%02d:%02d", time.hours, time.minutes, time.seconds));
    if (HandlerLobby& lobby = HandlerLobby::getInstance(); lobby.isNeedRefreshUi())
        lobby.notifyUpdateLoginUi(time.hours, false);
}

// Adds unread news and unread activities into one count. With 2 news and 1 activity the badge
// shows 3, the block picture is hidden and the clips play; at 0 the badge hides itself, the block
// returns and the clips go.
void PanelTopRoleInfo::updateEventNum()
{
    const int32_t count =
        HandlerNews::getInstance().getNumUnReadNews() + HandlerMise::getInstance().getNumUnreadActivities();
    m_PicCountTipEventCenter->setCount(count);
    m_PicEventBlock->setVisible(count <= 0);
    showEventMc(count > 0);
}

// Starts or removes the looping clips only when the state flips, so a count going from 3 to 4 does
// not stack a second set on top of the first.
void PanelTopRoleInfo::showEventMc(bool shown)
{
    if (!assignIfChanged(m_eventMcShown, shown))
        return;
    if (shown) {
        LoopingClips::play("movie_clips/jiaobiao.xml", *m_PanelClip, Effect::kFollowing, kEventClipOffset);
        LoopingClips::playGlow(*m_BtnTresureTree, Effect::kFollowing);
    } else {
        // Clears all nodes of both windows, not just these clips, so a node added there for
        // another purpose would go too.
        m_PanelClip->removeAllNodes();
        m_BtnTresureTree->removeAllNodes();
    }
}

void PanelTopRoleInfo::onBuyCashClicked()
{
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return;
    SceneMgr::getInstance().pushSubScene(SCENE_IDS::RECHARGE);
}

// Leaves the current scene in the way that scene needs. The choice rests on m_sceneId, so it is
// right only as long as bindToScene has recorded the scene. In the lobby no branch applies.
void PanelTopRoleInfo::onReturnClicked()
{
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return;
    if (m_sceneId == SCENE_IDS::ROOM)
        showQuitGameAlert();
    else if (m_sceneId == SCENE_IDS::SLOT_GAME)
        HandlerTheme::getInstance().requestLeaveTheme(HandlerTheme::getInstance().getCurrThemeId());
    else if (m_sceneId == SCENE_IDS::EVENT_CENTER)
        SceneMgr::getInstance().popSubScene(SCENE_IDS::EVENT_CENTER);
}

// Asks for confirmation only when a game has started; otherwise the request to leave goes out at
// once with the current room id.
void PanelTopRoleInfo::showQuitGameAlert()
{
    HandlerRoom& room = HandlerRoom::getInstance();
    if (HandlerGame::getInstance().isGameStart())
        askToQuitGame();
    else
        room.requestLeaveRoom(room.getCurrRoomId());
}
