/*
 * Builds the lobby and directs what happens in it: which view a tab shows, what starts and stops
 * with the screen, and how a player gets into a room or a slot theme. A tab change arrives from
 * the tab control at onTabControlChanged, which closes what the last tab had opened before it
 * shows the new view. The way into a room joins two independent events, the theme being ready and
 * the card's pulse being over, through m_roomRequested and the bar's virtual state. The tab bar is
 * owned here but lent to other windows, so its parent and position are restored on return.
 */
#include "game/modules/lobby/PanelLobby.h"

#include "base/Deployment.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "engine/TextureCache.h"
#include "game/app/Lottaroo.h"
#include "game/custom_controls/PanelMaskParticle.h"
#include "game/custom_controls/PanelNewbie.h"
#include "game/custom_controls/PanelTopRoleInfo.h"
#include "game/loader/PreLoadingMgr.h"
#include "game/modules/in_game/GameMgr.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/lobby/HandlerNews.h"
#include "game/modules/lobby/HandlerVornPromotion.h"
#include "game/modules/lobby/PanelCollectionList.h"
#include "game/modules/lobby/PanelRoomInfoList.h"
#include "game/modules/lobby/PanelThemeBg.h"
#include "game/modules/lobby/SceneSwitchAct.h"
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxAds.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgBoxVornPromotion.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/PanelRoleInfo.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/HandlerThemeEvent.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/modules/slot/lobby/PanelThemeMenu.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/TabButton.h"

#include <utility>

using enum PanelBottomTabBar::TAB_DEFINE;

namespace {

constexpr float kPlayerNumInterval = 60;
constexpr float kHintInterval = 10;
constexpr float kEntryDialogsDelay = 2;

void stopTimer(int32_t& id)
{
    // The id is cleared along with the timer, so that a later stop can't name a timer that has
    // been given up.
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(id, 0));
}

}  // namespace

PanelLobby::PanelLobby() = default;
PanelLobby::~PanelLobby() = default;

bool PanelLobby::initialize()
{
    m_pPanelLobby = new PanelLobby;
    if (PanelThemeBg::initialize() &&
        UiParser::getInstance().attachFromFile("ui/huds/1280x720/lobby.xml", m_pPanelLobby))
        return true;
    // Cleans up after either step has failed, so a failed start leaves no half-built lobby behind.
    terminate();
    return false;
}

void PanelLobby::terminate()
{
    // The panel listens to PanelThemeBg and so goes first, while that still exists.
    delete std::exchange(m_pPanelLobby, nullptr);
    PanelThemeBg::terminate();
}

void PanelLobby::recycleTextures()
{
    UiSystem::getInstance().recycleTextures();
    // Has to follow the recycling by the interface, as a texture still held there is not unused.
    // The log then shows what is left.
    engine::TextureCache::getInstance().removeUnused();
    engine::TextureCache::getInstance().dumpToLog();
}

bool PanelLobby::postAttachedFromXml()
{
    // These three travel, and must not die with a screen that has borrowed them.
    m_PanelTopRoleInfo = detachChild(requireChild<PanelTopRoleInfo>("m_PanelTopRoleInfo"));
    m_PanelBottomBar = detachChild(requireChild<PanelBottomTabBar>("m_PanelBottomBar"));
    m_PanelMaskParticle = detachChild(requireChild<PanelMaskParticle>("m_PanelMaskParticle"));
    // The steps below use these without testing them, so a missing one ends the attaching here.
    if (!m_PanelTopRoleInfo || !m_PanelBottomBar || !m_PanelMaskParticle)
        return false;

    CoordinateUtil::centerWindow(this);
    auto* version = requireChild<Label>("m_LblVersion");
    version->setText(deployment().FULL_VERSION_STRING);
    CoordinateUtil::setWindowBottom(version);
    m_LblVersion = version;
    m_PicSwitchBg = requireChild("m_PicSwitchBg");

    // The order counts. createEntry places itself by the room lists, and bindTabBar hands the
    // lists and the entry to the tabs and makes the first selection, which already reaches the
    // collection list and the version label's place among the children.
    createRoomLists();
    createEntry();
    m_quickBar.initialize(*this, *m_PanelTopRoleInfo);
    m_systemMessages.initialize(*this);
    bindTabBar();
    listenToHandlers();
    bindGuide();

    HandlerNews::getInstance().queryNewsInfo();
    // The server may have put the player back into a room just too late for the start-up to notice.
    if (HandlerRoom::getInstance().isEnteredRoom()) {
        // Both conditions are tested again after the wait, since the player may have left the room
        // or the lobby in the meantime.
        UiSystem::getInstance().scheduleUpdateOnce(1, this, [] {
            if (HandlerRoom::getInstance().isEnteredRoom() &&
                SceneMgr::getInstance().getCurrSceneId() == SCENE_IDS::LOBBY)
                GameMgr::getInstance().dealReconnectSever();
        });
    }
    return true;
}

void PanelLobby::createRoomLists()
{
    auto* normal = requireChild<PanelRoomInfoList>("m_PanelRoomInfoList");
    const auto copyOfNormal = [&](std::string_view id) {
        // Copied before any room type or listener is set, so that the copies start as plain as the
        // layout made them.
        auto* list = addChild(cloneWindow(*normal), getChildIndex(normal) + 1);
        list->setId(id);
        return list;
    };
    // Indexed by TAB_DEFINE: the first three tabs are the ones with a room list, in this order.
    m_roomLists = {normal, copyOfNormal("m_PanelSpecRoomInfoList"), copyOfNormal("m_PanelTournamentList")};
    m_roomLists[TAB_NORMAL]->setRoomType(HandlerLobby::ROOM_TYPE::NORMAL);
    m_roomLists[TAB_SPECIAL]->setRoomType(HandlerLobby::ROOM_TYPE::SPECIAL);
    m_roomLists[TAB_TOURNAMENT]->setRoomType(HandlerLobby::ROOM_TYPE::TOURNAMENT);
    for (PanelRoomInfoList* list : m_roomLists) {
        list->registerEvent(PanelRoomInfoListEvent::MENU_START_SELECTED, this, &PanelLobby::onRoomStartSelected);
        list->registerEvent(PanelRoomInfoListEvent::MENU_SELECTED, this, &PanelLobby::doEnterRoomOperate);
    }
}

void PanelLobby::createEntry()
{
    m_PanelCollectionList = requireChild<PanelCollectionList>("m_PanelCollectionList");
    // Both copies were inserted right behind the normal list, the tournament's last, so the
    // special list is the hindmost. With the normal list at 4, the tournament's is at 5, the
    // special one at 6, and the entry lands at 7, behind all three.
    m_entry = addChild(std::make_unique<PanelBoostAndCollectionEntry>(), getChildIndex(m_roomLists[TAB_SPECIAL]) + 1);
    UiParser::getInstance().attachFromFile("ui/huds/1280x720/PanelBoostAndCollectionEntry.xml", m_entry);
    m_entry->setPosition(m_roomLists[TAB_NORMAL]->getPosition());
    m_entry->registerEvent(PanelBoostAndCollectionEntryEvent::EVENT_CLICK_ITEM, this, &PanelLobby::onSubModeClicked);
}

void PanelLobby::bindTabBar()
{
    CoordinateUtil::setWindowBottom(m_PanelBottomBar.get());
    // Read after the alignment, because restoreBottomPos returns the bar to this place.
    m_bottomPos = m_PanelBottomBar->getPosition();
    bindToScene(*this, getChildIndex(m_LblVersion));

    m_PanelThemeMenu = requireChild<PanelThemeMenu>("m_PanelThemeMenu");
    m_PanelThemeMenu->registerEvent(PanelThemeMenuEvent::MENU_SELECTED, this, [this](const PanelThemeMenuEvent& event) {
        requestEnterTheme(event.getThemeId());
    });
    // The views have to come in the order of TAB_DEFINE, as the bar pairs them with its tabs by
    // index.
    m_PanelBottomBar->initialize(
        {m_roomLists[TAB_NORMAL], m_roomLists[TAB_SPECIAL], m_roomLists[TAB_TOURNAMENT], m_PanelThemeMenu, m_entry});
    // Registered before the first selection below, which relies on onTabControlChanged to raise
    // the tab and show its title.
    m_PanelBottomBar->getTabControl().registerEvent(TabControlEvent::EVENT_SELECTED_TAB, this,
                                                    &PanelLobby::onTabControlChanged);
    m_PanelBottomBar->registerEvent(PanelBottomTabBarEvent::EVENT_BACK_MENU, this, &PanelLobby::onBackMenu);
    selectTab(TAB_NORMAL);
}

void PanelLobby::listenToHandlers()
{
    PanelThemeBg::getInstance().registerEvent(PanelThemeBgEvent::EVENT_START_SWITCH_BG, this,
                                              &PanelLobby::playSwitchTabEffect);
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this,
                                          [this](const SceneMgrEvent& event) {
                                              if (event.sceneId == SCENE_IDS::LOBBY)
                                                  restoreBottomPos();
                                          });
    HandlerLobby::getInstance().registerEvent(HandlerLobbyEvent::ROOM_LIST_UPDATE, this,
                                              [this] { selectTab(TAB_NORMAL); });
    // After a reset the slot page counts as not entered. Otherwise reportSlotPage would see no
    // change and stay silent on the next visit.
    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::GAME_RESET, this, [this] { m_onSlotPage = false; });
    // The next entry into the lobby starts this timer again.
    HandlerLogin::getInstance().registerEvent(HandlerLoginEvent::CONNECTION_BREAK, this,
                                              [this] { stopTimer(m_playerNumTimerId); });
    // Without this, the end of the card's pulse would still switch to a room that was refused.
    HandlerRoom::getInstance().registerEvent(HandlerRoomEvent::EVENT_ENTER_ROOM_FAILED, this,
                                             [this] { m_roomRequested = false; });
    HandlerTheme::getInstance().registerEvent(HandlerThemeEvent::ENTER_THE_THEME, this, &PanelLobby::onEnterTheTheme);
}

void PanelLobby::onEnterScreen()
{
    HandlerLobby& lobby = HandlerLobby::getInstance();
    PreLoadingMgr::getInstance().startPreLoading();
    lobby.requestQueryNotice();

    const auto countPlayers = [this] { m_roomLists[TAB_NORMAL]->requestUpdateRoomPlayerNum(); };
    m_playerNumTimerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, countPlayers, kPlayerNumInterval,
                                                                              TimerDispatcher::kForever);
    // Coming back asks for the numbers at once; the first entry leaves them to the timer.
    if (m_hasLeft)
        countPlayers();
    restartRoomHint();
    // showDialog sets this flag when it runs, so a visit that ends before the delay is over gets
    // its dialogs next time.
    if (!lobby.isShowDialog())
        scheduleEntryDialogs();

    SceneSwitchAct::getInstance().resetState();
    IWindow* background = PanelThemeBg::getInstance().getThemeBg();
    // Index 0 puts the background behind the lobby's other children.
    addChild(background, 0);
    background->setVisible(true);
    if (PanelRoomInfoList* list = getSelectedRoomList())
        list->updateCurrThemeBgRes();
    m_PanelBottomBar->onEnterScreen();
    m_quickBar.onEnterScreen();

    // Asks only for a promotion that has a click address and has not been shown. The reply may
    // come after the queue below has been started; its pop-up is then added to the running queue.
    if (HandlerVornPromotion::getInstance().isVornPromotion() && !MsgBoxVornPromotion::getInstance().isAlreadyShowed())
        HandlerVornPromotion::getInstance().reqestTargetAppInfo();
    // The pause set by onExitScreen has to be lifted before the next pop-up is asked for.
    NotifyPopupMgr::getInstance().setPause(false);
    NotifyPopupMgr::getInstance().popupNextNofity();
}

void PanelLobby::onExitScreen()
{
    stopTimer(m_playerNumTimerId);
    stopTimer(m_hintTimerId);
    // The entry dialogs belong to the lobby: left before they are due, they wait for the next entry.
    UiSystem::getInstance().unscheduleUpdate(this, &PanelLobby::showDialog);
    m_hasLeft = true;
    m_PanelBottomBar->onExitScreen();
    m_quickBar.onExitScreen();
    NotifyPopupMgr::getInstance().setPause(true);
}

void PanelLobby::scheduleEntryDialogs()
{
    // Drops a call that is still waiting, so that the dialogs come once and the delay counts from
    // now.
    UiSystem::getInstance().unscheduleUpdate(this, &PanelLobby::showDialog);
    UiSystem::getInstance().scheduleUpdateOnce(kEntryDialogsDelay, this, &PanelLobby::showDialog);
}

void PanelLobby::showDialog()
{
    HandlerLobby& lobby = HandlerLobby::getInstance();
    // Set before the early return, so that the guide's offer also counts as this visit's dialog.
    lobby.setShowDialog(true);
    HandlerNewbie& guide = HandlerNewbie::getInstance();
    if (guide.checkNewbieHelpShow())
        return showGuideOffer();
    // A guide task takes the place of the activity pop-up. The advertisement below is decided
    // separately, so both pop-ups can be queued in one visit.
    if (guide.isNewbieHelpTask())
        guide.checkNewbieTask();
    else if (lobby.isFirstLoginToday() && !HandlerMise::getInstance().getActivityPopup().empty())
        NotifyPopupMgr::getInstance().addPopupInfo(NotifyPopupMgr::NOTIFY_TYPE::ACTIVITY);
    // The guide is tested first: while it runs, setupIfDue is not called at all.
    if (!guide.isNewbieHelp() && MsgBoxAds::getInstance().setupIfDue())
        NotifyPopupMgr::getInstance().addPopupInfo(NotifyPopupMgr::NOTIFY_TYPE::ADS);
}

void PanelLobby::restartRoomHint()
{
    // The timer is tied to the list selected now, so it has to be renewed with each change of tab.
    // The slots and the last tab have no room list and leave no timer running.
    stopTimer(m_hintTimerId);
    if (PanelRoomInfoList* list = getSelectedRoomList()) {
        m_hintTimerId = TimerDispatcher::getInstance().scheduleTimerFunction(list, &PanelRoomInfoList::playHint,
                                                                             kHintInterval, TimerDispatcher::kForever);
    }
}

bool PanelLobby::onKeyPressed(KEY_CODE code)
{
    // Other keys are reported as not handled. The back key only asks, and the game ends on a yes.
    if (code != KEY_CODE::BACK)
        return false;
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(locateGetTranslation("Do you really want to exit Lottaroo ?"), locateGetTranslation("Exit"),
                MsgBoxCommon::kYes | MsgBoxCommon::kNo | MsgBoxCommon::kClose);
    box.show(this, [](const MsgBoxEvent& event) {
        if (event.getButtonType() == MsgBoxEvent::BUTTON::YES)
            Lottaroo::endGame();
    });
    return true;
}

// Tabs

void PanelLobby::selectTab(TAB_DEFINE tab, std::optional<PanelBoostAndCollectionEntry::MODE> mode, bool force)
{
    // The tab goes first: its change closes the upgrades and hides the collections, and would undo
    // a mode that had been opened before it.
    m_PanelBottomBar->selectTabByIndex(tab, force);
    if (mode)
        m_entry->selectMode(*mode);
}

PanelLobby::TAB_DEFINE PanelLobby::getSelectedTab() const
{
    return static_cast<TAB_DEFINE>(m_PanelBottomBar->getTabControl().getCurrSelectedIndex());
}

PanelRoomInfoList* PanelLobby::getSelectedRoomList() const
{
    // Relies on the room tabs being the first three of the enum; the slots and the last tab give
    // null.
    return getSelectedTab() <= TAB_TOURNAMENT ? m_roomLists[getSelectedTab()] : nullptr;
}

void PanelLobby::onTabControlChanged()
{
    // The old views are closed before the textures are recycled, so that what they alone used can
    // go.
    closeUpgrades();
    m_PanelCollectionList->setVisible(false);
    recycleTextures();
    m_PanelBottomBar->addSelectedEffect(getSelectedTab());
    m_PanelBottomBar->updateCurrTitle(PanelBottomTabBar::kNoMode);
    showSelectedView();
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); !guide.checkNewbieHelpShow()) {
        guide.hideMaskHint();
        if (getSelectedTab() == TAB_NORMAL)
            guide.checkNewbieTask();
    }
    // The first selection is made while the lobby is being built, and so has no flash and no
    // sound.
    if (!std::exchange(m_firstSelection, false)) {
        playSwitchTabEffect();
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_SWITCH_MODE);
    }
    // Tabs are also selected from outside the lobby scene, when the lobby is built or a new room
    // list arrives. The server is not told then, and onEnterScreen starts the hint itself.
    if (SceneMgr::getInstance().getCurrSceneId() == SCENE_IDS::LOBBY) {
        reportSlotPage();
        restartRoomHint();
    }
}

void PanelLobby::showSelectedView()
{
    PanelThemeBg& background = PanelThemeBg::getInstance();
    background.getThemeBg()->setVisible(true);
    if (PanelRoomInfoList* list = getSelectedRoomList())
        list->updateCurrThemeBgRes();

    HandlerLobby& lobby = HandlerLobby::getInstance();
    // Opening a tab counts as having seen what is new there, so its number is reset. The last tab
    // is left out: its badge counts what still waits to be done. It also loads no background until
    // a mode is chosen.
    switch (getSelectedTab()) {
    case TAB_NORMAL: lobby.resetNumOfNewlyUnlockedNormalRooms(); break;
    case TAB_SPECIAL: lobby.resetNumOfNewlyUnlockedSpecialRooms(); break;
    case TAB_TOURNAMENT: lobby.resetNumOfNewlyUnlockedTournamentRooms(); break;
    case TAB_SLOTS:
        HandlerSlotLobby::getInstance().resetNumOfNewlyUnlockedThemes();
        background.startLoadingThemeBg(PanelThemeBg::kSlotsBgId, true);
        break;
    default: break;
    }
}

void PanelLobby::playSwitchTabEffect()
{
    constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
    constexpr float kPeak = 0.8f;
    // Starts from nothing, even when the flash before was cut short at its peak. The whole takes
    // 16 frames: 6 up, 4 held and 6 down.
    m_PicSwitchBg->setAlpha(0);
    m_PicSwitchBg->setVisible(true);
    m_flash.run(act::sequence(act::alphaTo(m_PicSwitchBg, 0, kPeak, 6 * kFrame), act::delay(4 * kFrame),
                              act::alphaTo(m_PicSwitchBg, kPeak, 0, 6 * kFrame)));
}

void PanelLobby::reportSlotPage()
{
    // Reports just the crossings. From the normal to the special rooms nothing is sent, on to the
    // slots an enter, and back again a leave.
    if (!assignIfChanged(m_onSlotPage, getSelectedTab() == TAB_SLOTS))
        return;
    if (m_onSlotPage)
        HandlerLobby::getInstance().requestEnterSlotPage();
    else
        HandlerLobby::getInstance().requestLeaveSlotPage();
}

void PanelLobby::onSubModeClicked(const PanelBoostAndCollectionEntryEvent& event)
{
    closeUpgrades();
    // The entry is the last tab's view and is hidden by hand here; onBackMenu tells by this that a
    // mode is open.
    m_entry->setVisible(false);
    HandlerNewbie::getInstance().hideMaskHint();
    m_PanelCollectionList->setVisible(event.mode == PanelBoostAndCollectionEntry::MODE_COLLECTIONS);
    // The mode's number doubles as the index of its subtitle.
    m_PanelBottomBar->updateCurrTitle(event.mode);
    // Done between closing the old view and opening the new one, so that the textures of both need
    // not be held together.
    recycleTextures();
    if (event.mode == PanelBoostAndCollectionEntry::MODE_BOOSTS)
        openUpgrades();
    else
        m_PanelCollectionList->onEnter();
}

void PanelLobby::openUpgrades()
{
    PanelRoleInfo& upgrades = PanelRoleInfo::getInstance();
    // The panel is a shared instance that hangs in the lobby only while the boosts are open;
    // closeUpgrades takes it out again.
    addChild(&upgrades, static_cast<size_t>(getChildIndex(m_roomLists[TAB_NORMAL])));
    CoordinateUtil::centerWindow(&upgrades);
    // During this part of the guide the tab has to be chosen before the panel opens.
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelpLucky7()) {
        upgrades.selectTabByType(PanelRoleInfo::Type::POWER_UP);
        guide.checkNewbieLucky7();
    }
    upgrades.open(getMyBoostOpenScreenPos());
    PanelThemeBg::getInstance().startLoadingThemeBg(PanelThemeBg::kBoostsBgId, true);
}

void PanelLobby::closeUpgrades()
{
    // Runs on each change of tab or mode, also when the upgrades are not open.
    PanelRoleInfo::getInstance().close();
    removeChild(&PanelRoleInfo::getInstance());
}

void PanelLobby::onBackMenu()
{
    // A visible entry means that the menu is already there. Otherwise the tab is selected anew by
    // force, as it is the current one, and onTabControlChanged then closes the open mode.
    if (!m_entry->isVisible())
        selectTab(TAB_BOOST_AND_COLLECTION, {}, true);
}

// The way into a room

void PanelLobby::jumpToRoomId(int32_t id)
{
    const auto choose = [this, id](TAB_DEFINE tab) {
        selectTab(tab);
        m_roomLists[tab]->setSelectedRoom(id);
    };
    const HandlerMise& mise = HandlerMise::getInstance();
    using enum GameDefine::CLIENT_ROOM_TYPE;
    // The kind of room is derived from the id alone. Special rooms and slots also need the
    // server's unlock, whether or not its effect has been played; if it is missing, the lobby
    // stays as it is.
    const auto type = GameDefine::checkClientRoomType(id);
    if (type == NORMAL) {
        choose(TAB_NORMAL);
    } else if (type == TOURNAMENT) {
        choose(TAB_TOURNAMENT);
    } else if (type == SPECIAL && mise.getUnlockStateFromType(UNLOCK_TYPE::SPECIAL_ROOMS)) {
        choose(TAB_SPECIAL);
    } else if (type == SLOT && mise.getUnlockStateFromType(UNLOCK_TYPE::SLOTS)) {
        selectTab(TAB_SLOTS);
        requestEnterTheme(id);
    }
}

void PanelLobby::onRoomStartSelected(const PanelRoomInfoListEvent& event)
{
    // The virtual state marks that the card's pulse is running. It lasts until the list reports
    // MENU_SELECTED and doEnterRoomOperate clears it.
    SceneSwitchAct::setBottomBarVirtual(true);
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::EnterRoom, 1, 0, event.roomId);
    requestEnterRoom(event.roomId);
}

void PanelLobby::requestEnterRoom(int32_t roomId)
{
    m_roomLists[TAB_NORMAL]->showNewbiePanel(false);
    // Forgets an earlier request, so that the pulse can't lead into a room whose theme is not
    // ready. If the theme is ready first, the flag waits for the pulse to end; if the pulse ends
    // first, doEnterRoomOperate finds no request and the callback below goes in itself.
    m_roomRequested = false;
    m_themeRequest.start(HandlerLobby::getInstance().getThemeResId(roomId), false, [this, roomId] {
        // Set before the request is sent, so that a failure reported during the call is not
        // overwritten.
        m_roomRequested = true;
        HandlerRoom::getInstance().requestEnterRoom(roomId);
        // After a retry the card's pulse is long over, and nothing else would take the player in.
        if (!m_PanelBottomBar->checkWindowState(WINDOW_STATE_VIRTUAL))
            doEnterRoomOperate();
    });
}

void PanelLobby::doEnterRoomOperate()
{
    SceneSwitchAct::setBottomBarVirtual(false);
    // Taking the flag makes the switch happen once per request. A pulse that ends before the theme
    // is ready stops here.
    if (!std::exchange(m_roomRequested, false))
        return;
    LogUtil::debug("PanelLobby::doEnterRoomOperate");
    SceneSwitchAct::getInstance().switchLobbyToRoom();
}

void PanelLobby::requestEnterTheme(int32_t themeId)
{
    const HandlerSlotLobby& themes = HandlerSlotLobby::getInstance();
    // An unknown id is never asked about its lock; it gets a message of its own.
    if (const bool known = themes.findThemeInfo(themeId); !known || themes.isLocked(themeId)) {
        MsgBoxCommon& box = MsgBoxCommon::getInstance();
        box.setupUi(locateGetTranslation(known ? "This theme hasn't been unlocked." : "Invalid theme id."), "",
                    MsgBoxCommon::kOk);
        box.showUnheard();
        return;
    }
    LogUtil::debug("PanelLobby::requestEnterTheme theme id = %d", themeId);
    // This only sends the request once the theme is ready. The scene changes later, when
    // HandlerTheme reports ENTER_THE_THEME.
    m_themeRequest.start(themes.getThemeResId(themeId), true,
                         [themeId] { HandlerTheme::getInstance().requestEnterTheme(themeId); });
}

void PanelLobby::onEnterTheTheme()
{
    LogUtil::debug("PanelLobby::onEnterTheTheme");
    // The menu follows the handler's current theme, so it is right even if the theme was not
    // chosen there.
    m_PanelThemeMenu->setSelectedTheme(HandlerTheme::getInstance().getCurrThemeId());
    LoadingMgr& loading = LoadingMgr::getInstance();
    loading.setLoadingPercent(1, locateGetTranslation("entering the theme..."));
    loading.endLoading(SCENE_IDS::SLOT_GAME, LOADING_PANEL_TYPE::THEME);
}

// What other screens borrow

Point PanelLobby::getMyBoostOpenScreenPos() const
{
    // Asked of the button each time, because the tab moves when it is raised.
    return m_PanelBottomBar->getTabBtn(TAB_BOOST_AND_COLLECTION)->getScreenPositionCenter();
}

void PanelLobby::setParticleMaskViewState(bool visible)
{
    m_PanelMaskParticle->setMaskVisible(visible);
}

void PanelLobby::bindToScene(IWindow& window, size_t index)
{
    // The window gets a plain pointer: the lobby remains the owner and takes the bar back in
    // restoreBottomPos.
    window.addChild(m_PanelBottomBar.get(), index);
}

void PanelLobby::restoreBottomPos()
{
    bindToScene(*this, getChildIndex(m_LblVersion));
    // A running switch is still moving the bar, and setting its position now would make it jump.
    if (!SceneSwitchAct::getInstance().isSwitchActionRunning())
        m_PanelBottomBar->setPosition(m_bottomPos);
}
