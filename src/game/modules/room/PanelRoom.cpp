/*
 * Runs the room screen: the card area, the column with the bonus meter and the boost button, and
 * the slides that carry both to and from a round. Handler events update the parts, while
 * onEnterScreen, onExitScreen and onScreenSwitched tie them to the scene. When a countdown ends in
 * a started game, the panels slide out and the game starts after the slide; the way back plays
 * when the scene returns from the game. onGameOver just notes that a summary is due, and
 * onEnterScreen starts it. m_onScreen holds back sounds and the meter's swirl while the room is
 * not in view.
 */
#include "game/modules/room/PanelRoom.h"

#include "base/Constants.h"
#include "base/Format.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/custom_controls/PanelTopRoleInfo.h"
#include "game/modules/in_game/DialogTalk.h"
#include "game/modules/in_game/GameMgr.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/lobby/PanelThemeBg.h"
#include "game/modules/lobby/SceneSwitchAct.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/mini_game/MiniGameMgr.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/DialogProp.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/room/DialogRule.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoArea.h"
#include "game/modules/room/PanelMiniGameStars.h"
#include "game/modules/room/QuitGameAlert.h"
#include "game/modules/room/RoomStateDisplay.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/StringFormater.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

/// How far the panels give way before they slide out, and when they are bumped on the way back.
constexpr float kRecoil = 10;
// One length for the give before the slide out and for each half of the bump on the way back.
constexpr float kRecoilTime = 0.1f;
constexpr float kSlideOutTime = 0.33f;
// How far past its home the card area travels on its return before it settles.
constexpr Point kOvershoot{50, 0};

void requestBonusGame()
{
    HandlerMiniGame& session = HandlerMiniGame::getInstance();
    // Another tap while the first is answered, or while its game opens, would start the session over under it.
    if (HandlerGame::getInstance().isGameStart() || !HandlerRoom::getInstance().isInBingoRoom() ||
        session.isEntering() || MiniGameMgr::getInstance().isInProgress())
        return;
    // The last session is cleared before the new one is asked for, so nothing of it is carried
    // over.
    session.reset();
    session.requestEnterMiniGame();
}

}  // namespace

PanelRoom::PanelRoom() = default;
// Destroying m_stateDisplay needs the complete type RoomStateDisplay, which is included here.
PanelRoom::~PanelRoom() = default;

bool PanelRoom::onCreated()
{
    // showThemeTitle takes its background from PanelThemeBg, so that is set up along with the
    // screen.
    PanelThemeBg::initialize();
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/room.xml", this);
}

bool PanelRoom::postAttachedFromXml()
{
    m_PaneCardInfoArea = requireChild<PanelCardInfoArea>("m_PaneCardInfoArea");
    m_PicThemeTitle = m_PaneCardInfoArea->requireChild<Picture>("m_PanelGameState/m_PicThemeTitle");
    m_PanelOperateArea = requireChild<Panel>("m_PanelOperateArea");
    m_PanelMiniGameStars = m_PanelOperateArea->requireChild<PanelMiniGameStars>("m_PanelMiniGameStars");

    IWindow* propArea = m_PanelOperateArea->requireChild("m_PicBuyPropArea");
    m_LblBtnBuy = propArea->requireChild<Label>("m_BtnBuyProp/m_LblBtnBuy");
    m_PicRandomProp = propArea->requireChild<Picture>("m_PicRandomProp");
    m_LblPropCounts = propArea->requireChild<Label>("m_LblPropCounts");
    for (const char* id : {"m_BtnBuyProp", "m_BtnBuyPropMask"})
        propArea->requireChild<Button>(id)->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                                          &PanelRoom::onBuyPropClicked);

    // The home positions are read once, straight from the layout. Read later, during a slide, they
    // would fix a point halfway as home, and resetChildPos and playLeaveGameAct would bring the
    // panels back to it.
    m_areaHome = m_PaneCardInfoArea->getPosition();
    m_operateHome = m_PanelOperateArea->getPosition();
    m_titleHome = m_PicThemeTitle->getPosition();
    // Has to exist before listen, which registers for the end of its countdown.
    m_stateDisplay = std::make_unique<RoomStateDisplay>(*this);
    m_PaneCardInfoArea->onUpdateCardList();
    listen();
    return true;
}

// Connects the room to its handlers. Some answers can arrive after the player has moved on, so the
// listeners test the current state for themselves.
void PanelRoom::listen()
{
    m_stateDisplay->registerEvent(RoomStateDisplayEvent::COUNT_DOWN_OVER, this, &PanelRoom::onCountDownOver);
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &PanelRoom::onScreenSwitched);

    HandlerGame& game = HandlerGame::getInstance();
    game.registerEvent(HandlerGameEvent::EVENT_GAME_OVER, this, &PanelRoom::onGameOver);
    game.registerEvent(HandlerGameEvent::EVENT_REPORT_NUM, this, &PanelRoom::onReportNum);
    HandlerGame1v1::getInstance().registerEvent(HandlerGame1v1Event::FIND_OPPONENT, this,
                                                [] { GameMgr::getInstance().switchToGameScene(); });

    HandlerRoom& room = HandlerRoom::getInstance();
    room.registerEvent(HandlerRoomEvent::EVENT_ENTER_ROOM, this, &PanelRoom::onEnterRoom);
    room.registerEvent(HandlerRoomEvent::EVENT_LEAVE_ROOM, this, &PanelRoom::onLeaveRoom);
    room.registerEvent(HandlerRoomEvent::EVENT_UPDATE_ROOM_STATE, this, &PanelRoom::onUpdateRoomState);

    HandlerProp& boosts = HandlerProp::getInstance();
    boosts.registerEvent(HandlerPropEvent::EVENT_UPDATE_PROP_COUNTS, this, &PanelRoom::updatePropCount);
    boosts.registerEvent(HandlerPropEvent::EVENT_BUY_SUCCESS, this, &PanelRoom::updatePropCount);
    boosts.registerEvent(HandlerPropEvent::EVENT_FREE_BUY_UPDATE, this, &PanelRoom::updateBuyPropCaption);

    HandlerMiniGame::getInstance().registerEvent(HandlerMiniGameEvent::MINI_GAME_BINGO_TIMES, this,
                                                 &PanelRoom::updateClientBingoTimes);
    HandlerMiniGame::getInstance().registerEvent(HandlerMiniGameEvent::TIME_TO_ENTER_MINI_GAME, this, [] {
        // The answer to the bonus game request may come after the player has left for another kind
        // of room, and is then dropped.
        if (HandlerRoom::getInstance().isInBingoRoom())
            MiniGameMgr::getInstance().startEnterMiniGame(MiniGameMgr::MODE::BINGO);
    });
    m_PanelMiniGameStars->registerEvent(PanelMiniGameStarsEvent::REQUEST_MINI_GAME_START, this,
                                        [] { requestBonusGame(); });

    SceneSwitchAct& switcher = SceneSwitchAct::getInstance();
    // While the switch animation runs isInFullView is false, so this update turns a full meter
    // back to its stars. The one at the stop brings the swirl back, after the client's count has
    // been brought up to date.
    switcher.registerEvent(SceneSwitchActEvent::SWITCH_ACT_START, this, &PanelRoom::updateClientBingoTimes);
    switcher.registerEvent(SceneSwitchActEvent::SWITCH_ACT_STOP, this, [this] {
        HandlerMiniGame::getInstance().synchronizeClientBingoTimesInfo();
        updateClientBingoTimes();
    });
}

// Coming and going

void PanelRoom::onEnterScreen()
{
    // If startSummary changes the page, setupUi has already entered the new one. Comparing the
    // modes keeps it from being entered twice, yet still enters the page when nothing has changed.
    const auto modeBefore = m_PaneCardInfoArea->getMode();
    if (std::exchange(m_summaryPending, false)) {
        m_PaneCardInfoArea->startSummary();
        DialogTalk::getInstance().close();
    }
    if (m_PaneCardInfoArea->getMode() == modeBefore)
        m_PaneCardInfoArea->onEnterPanel();

    showThemeTitle();
    // Runs before m_onScreen is set, so a round that ended while the player was away does not
    // sound on the return.
    updateRoomState();
    updatePropCount();
    m_stateDisplay->forgetBigNumber();
    // updateClientBingoTimes reads this through isInFullView, so it has to be set first for a full
    // meter to show its swirl.
    m_onScreen = true;
    updateClientBingoTimes();
    updateBuyPropCaption();
}

void PanelRoom::onExitScreen()
{
    m_stateDisplay->stop();
    m_PaneCardInfoArea->onExitPanel();
    // Cleared before the update, which then cancels the swirl instead of leaving it running out of
    // sight.
    m_onScreen = false;
    updateClientBingoTimes();
}

// Acts when the scene becomes the room and chooses by the scene before it: from the lobby the card
// list is refreshed, from the game the panels slide back in, and from elsewhere they are put
// straight at home.
void PanelRoom::onScreenSwitched()
{
    const SceneMgr& scenes = SceneMgr::getInstance();
    // The event also comes when the shop, stacked over this scene, opens or closes.
    if (std::exchange(m_lastSceneSeen, scenes.getCurrSceneId()) == SCENE_IDS::ROOM ||
        scenes.getCurrSceneId() != SCENE_IDS::ROOM)
        return;
    if (scenes.getLastSceneId() == SCENE_IDS::LOBBY)
        m_PaneCardInfoArea->onUpdateCardList();
    else if (scenes.getLastSceneId() == SCENE_IDS::GAME)
        playLeaveGameAct();
    else
        resetChildPos();
}

// Drops what was pending from the last room, so its round neither sounds nor shows a summary in
// this one. The rules are offered for special rooms only, and only when the event asks for them.
void PanelRoom::onEnterRoom(const HandlerRoomEvent& event)
{
    m_roundOverSoundPending = false;
    m_summaryPending = false;
    const RoomType type = HandlerRoom::getInstance().getRoomType();
    if (event.showRules && type != RoomType::Normal && type != RoomType::ScratchCard)
        DialogRule::showFor(type);
    m_PaneCardInfoArea->onUpdateCardList();
    // showThemeTitle hangs the background on the parent, so off screen it is left to
    // onEnterScreen.
    if (m_onScreen)
        showThemeTitle();
    updateRoomState();
}

void PanelRoom::onLeaveRoom()
{
    m_stateDisplay->hideRoundFigures();
    m_PaneCardInfoArea->onLeaveRoom();
    m_summaryPending = false;
    SceneSwitchAct::getInstance().switchRoomToLobby(false);
}

// Handles the back key: during a round it asks before quitting, otherwise it requests to leave the
// room. During the newbie guide the key is not taken.
bool PanelRoom::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK || HandlerNewbie::getInstance().isNewbieHelp())
        return false;
    if (HandlerGame::getInstance().isGameStart())
        askToQuitGame();
    else
        HandlerRoom::getInstance().requestLeaveRoom(HandlerRoom::getInstance().getCurrRoomId());
    return true;
}

// True when the room is showing and no switch animation is moving it. Sounds and the swirl depend
// on it.
bool PanelRoom::isInFullView() const
{
    return m_onScreen && !SceneSwitchAct::getInstance().isSwitchActionRunning();
}

// The room's state

bool PanelRoom::isCountDown() const
{
    return m_stateDisplay->isCountingDown();
}

bool PanelRoom::isPlayCountDownMc() const
{
    return m_stateDisplay->isBigNumberShown();
}

// A running countdown is not disturbed by state updates; onCountDownOver schedules the refresh
// that makes up for them.
void PanelRoom::onUpdateRoomState()
{
    if (!m_onScreen)
        return;
    if (isCountDown())
        LogUtil::debug("Skip RoomState, isCountDown");
    else
        updateRoomState();
}

void PanelRoom::updateRoomState()
{
    m_stateDisplay->update();
    const HandlerRoom::GAME_STATE state = HandlerRoom::getInstance().getGameState();
    // The sound needs a RUNNING state followed by COUNT_DOWN. The flag is taken before the view is
    // tested, so a round that ends out of view loses its sound instead of playing it late.
    if (state == HandlerRoom::GAME_STATE::RUNNING)
        m_roundOverSoundPending = true;
    else if (state == HandlerRoom::GAME_STATE::COUNT_DOWN && std::exchange(m_roundOverSoundPending, false) &&
             isInFullView())
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_ROUND_OVER);
}

// In the newbie room the guide starts the game here itself, provided a card has been bought. This
// comes before the test of isGameStart, so the slide out follows in the same call.
void PanelRoom::onCountDownOver()
{
    const HandlerRoom& room = HandlerRoom::getInstance();
    if (HandlerNewbie::getInstance().isNewbieHelp() && room.getCurrRoomId() == HandlerRoom::kNewbieRoomId &&
        room.hasBoughtCard())
        HandlerGame::getInstance().startByNewbie();
    UiSystem::getInstance().scheduleUpdateOnce(0, this, &PanelRoom::updateRoomState);
    if (HandlerGame::getInstance().isGameStart())
        playEnterGameAct();
}

// The summary waits for onEnterScreen, which takes the flag when the room is next shown.
void PanelRoom::onGameOver()
{
    updateRoomState();
    m_summaryPending = true;
}

// Calls out the numbers of a round that the player is not part of. A ball of -1 means there is
// none to call; ball 42 plays the sound named "42".
void PanelRoom::onReportNum(const HandlerGameEvent& event)
{
    if (isInFullView() && event.singleBall != -1 && !HandlerGame::getInstance().isGameStart())
        SoundMgr::getInstance().playSfx(std::to_string(event.singleBall));
}

void PanelRoom::showThemeTitle()
{
    IWindow* background = PanelThemeBg::getInstance().getThemeBg();
    background->setVisible(true);
    getParent()->addChild(background, 0);

    const HandlerRoom& room = HandlerRoom::getInstance();
    // The number is padded to two digits: resource id 7 gives "theme07_title".
    m_PicThemeTitle->setPieceInfo(strformat("theme%02d_title", room.getCurrRoomResId()));
    // The offset is added to the home position and not to the current one, or the offsets of
    // successive rooms would add up.
    m_PicThemeTitle->setPosition(m_titleHome + room.getTitleOffset(room.getCurrRoomId()));
}

// Passes the client's own count to the meter. It asks for no animation, so a full meter in view
// shows the swirl at once.
void PanelRoom::updateClientBingoTimes()
{
    m_PanelMiniGameStars->setBingoCount(HandlerMiniGame::getInstance().getClientBingoTimesInfo().bingoCount, false,
                                        isInFullView());
}

// The slides

void PanelRoom::resetChildPos()
{
    m_PaneCardInfoArea->setPosition(m_areaHome);
    m_PanelOperateArea->setPosition(m_operateHome);
}

// Plays the way out in 0.43 seconds: the parts give way for 0.1, then the card area leaves to the
// left, the column to the right and the top bar upwards. The game starts from the last step.
void PanelRoom::playEnterGameAct()
{
    // Only a slide out is left alone: one that is still bringing the panels back would keep the player off the table.
    if (std::exchange(m_slidingOut, true) && m_slide.isActive())
        return;
    m_slide.cancel();
    setScale(1);
    IWindow* area = m_PaneCardInfoArea;
    IWindow* column = m_PanelOperateArea;
    IWindow* topBar = &PanelLobby::getInstance().getPanelTopRoleInfo();
    // The slide starts from where the panels are now, which after a cancelled return may not be
    // their home.
    const Point areaAt = area->getPosition();
    const Point columnAt = column->getPosition();
    const Point topBarAt = topBar->getPosition();

    IAction* slide = m_slide.run(
        sequence(combine(moveBy(area, {kRecoil, 0}, kRecoilTime), moveBy(topBar, {0, kRecoil}, kRecoilTime),
                         moveBy(column, {-kRecoil, 0}, kRecoilTime)),
                 combine(moveTo(area, areaAt + Point{kRecoil, 0}, {-area->getSize().width, areaAt.y}, kSlideOutTime),
                         moveTo(topBar, topBarAt, topBarAt - Point{0, topBar->getSize().height}, kSlideOutTime),
                         moveTo(column, columnAt - Point{kRecoil, 0}, {DEFINE_SIZE_WIDTH, columnAt.y}, kSlideOutTime)),
                 call([this, topBar, topBarAt] {
                     // The top bar belongs to the lobby panel, so it is put back as soon as the
                     // slide ends. The room's own two panels stay outside until the way back or a
                     // reset.
                     topBar->setPosition(topBarAt);
                     onActSlideOutStopped();
                 })));
    slide->registerEvent(ActionEvent::ACTION_ABORTED, this, &PanelRoom::resetChildPos);
    LogUtil::debug("playSlideOutAct");
}

void PanelRoom::onActSlideOutStopped()
{
    LogUtil::debug("PanelRoom::onActSlideOutStopped");
    // If the game does not start, the panels come back. This runs inside the last step of m_slide,
    // and playLeaveGameAct cancels m_slide, so the call is put off until the step is done.
    if (!GameMgr::getInstance().startGame())
        UiSystem::getInstance().scheduleUpdateOnce(0, this, &PanelRoom::playLeaveGameAct);
}

// Brings the card area back in: a wait of 0.3 seconds, a run past its home, then 0.2 seconds to
// settle while the column is bumped aside and returns.
void PanelRoom::playLeaveGameAct()
{
    // An aborted slide out puts both panels at home through resetChildPos, so the starting
    // positions are set after the cancel.
    m_slide.cancel();
    m_slidingOut = false;
    IWindow* area = m_PaneCardInfoArea;
    IWindow* column = m_PanelOperateArea;
    // The area starts to the left of its home by the screen width less the column: with a width of
    // 1280 and a column of 280, that is 1000.
    const Point start = m_areaHome - Point{DEFINE_SIZE_WIDTH - column->getSize().width, 0};
    area->setPosition(start);
    column->setPosition(m_operateHome);

    m_slide.run(sequence(
        delay(0.3f), moveTo(area, start, m_areaHome + kOvershoot, 0.264f),
        call([] { SoundMgr::getInstance().playSfx(SoundConfig::SFX_WND_EASE_IN); }),
        combine(moveTo(area, m_areaHome + kOvershoot, m_areaHome, 0.2f),
                sequence(moveBy(column, {kRecoil, 0}, kRecoilTime), moveBy(column, {-kRecoil, 0}, kRecoilTime)))));
}

// The boost button

Point PanelRoom::getBuyPropBtnScreenPos() const
{
    return m_PicRandomProp->getScreenPosition();
}

Point PanelRoom::getBuyPropBtnScreenCenterPos() const
{
    return m_PicRandomProp->getScreenPositionCenter();
}

void PanelRoom::updatePropCount()
{
    m_LblPropCounts->setText(StringFormater::strFormatCount(HandlerProp::getInstance().getAllPropCountsForDisplay()));
}

// The pulse is cancelled and the alpha restored first, because an interrupted pulse leaves the
// caption at some value in between. The caption then pulses, 0.8 seconds a beat, for as long as
// free spins are left.
void PanelRoom::updateBuyPropCaption()
{
    m_captionPulse.cancel();
    m_LblBtnBuy->setAlpha(1);
    const bool free = HandlerProp::getInstance().getFreeBuyCount() > 0;
    m_LblBtnBuy->setText(free ? locateGetTranslation("FREE SPIN") : locateGetTranslation("BUY"));
    if (free)
        m_captionPulse.run(
            loop(kForever, sequence(alphaTo(m_LblBtnBuy, 1, 1.5f, 0.4f), alphaTo(m_LblBtnBuy, 1.5f, 1, 0.4f))));
}

void PanelRoom::onBuyPropClicked()
{
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
    DialogProp::getInstance().show();
}
