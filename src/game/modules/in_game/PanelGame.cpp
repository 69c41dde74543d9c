/*
 * Builds the bingo table from its layout, wires its buttons, and sets up and releases what it
 * needs as the player comes and goes. Attaching binds the children first and only then subscribes
 * to the handlers, whose events drive the table from there on. Entering puts up the themed
 * background and catches up with a round that was already dealt; leaving clears the cards, the
 * running acts and the particle pools. While the guide is running, several buttons and the quit
 * key do nothing.
 */
#include "game/modules/in_game/PanelGame.h"

#include "base/Localization.h"
#include "engine/TextureCache.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/custom_controls/PanelPagePoints.h"
#include "game/effects/ParticleObjectPools.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/in_game/BingosLeftCounter.h"
#include "game/modules/in_game/CardStrip.h"
#include "game/modules/in_game/DialogTalk.h"
#include "game/modules/in_game/InGameSupport.h"
#include "game/modules/in_game/PanelBallList.h"
#include "game/modules/in_game/PanelBg.h"
#include "game/modules/in_game/PanelRankList.h"
#include "game/modules/in_game/PanelReportNum.h"
#include "game/modules/in_game/PanelToolBar.h"
#include "game/modules/in_game/PictureShine.h"
#include "game/modules/lobby/PanelThemeBg.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/PanelPropInfo.h"
#include "game/modules/room/DialogRule.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/QuitGameAlert.h"
#include "game/sound/SoundMgr.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/widgets/ScrollContainer.h"

namespace {

// The answers to an offer of extra balls.
constexpr uint8_t kBuyExtraBall = 2;
// Goes out from the round-over button in the left column, while kBuyExtraBall goes out from the
// extra ball button at the top. Both travel through requestContinueBingo.
constexpr uint8_t kEndRound = 3;

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares the
// types held by unique_ptr, and destroying those members needs the complete types.
PanelGame::PanelGame() = default;
PanelGame::~PanelGame() = default;

bool PanelGame::postAttachedFromXml()
{
    // The three bind calls fill the member pointers that the rest of this method uses.
    // m_PanelParticle comes from bindLayers and m_PanelBallList from bindTopBar, so the card strip
    // and InGameSupport have to be set up after them.
    bindLeftColumn();
    bindTopBar();
    bindLayers();
    m_cards = std::make_unique<CardStrip>(*requireChild<ScrollContainer>("m_ScrollContainer"),
                                          *requireChild<PanelPagePoints>("m_PanelTop/m_PanelPages"), *m_PanelParticle);
    InGameSupport::getInstance().initialize(m_PanelParticle, m_PanelBallList);
    // Only a raw pointer is handed over; the label stays owned by m_LblTemplate and goes away with
    // the table.
    InGameSupport::getInstance().setLableTemplate(m_LblTemplate.get());
    // A deal that came before the subscriptions below raises no event here any more. The flag
    // records it, so that onEnterScreen lays out those cards itself.
    m_dealtBefore = HandlerGame::getInstance().isCardInited();

    listenToRound();
    listenToCards();
    listenToDuel();
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVENT_TALK, this, &PanelGame::onTalk);
    HandlerRoom::getInstance().registerEvent(HandlerRoomEvent::EVENT_LEAVE_ROOM, this, &PanelGame::onLeaveRoom);
    return true;
}

// The handler may be a member function or a lambda without arguments. The button is returned so
// that a caller can keep it or pass it on. As the template's body is in this source file, callers
// have to be here too.
template <class Handler>
Button* PanelGame::bindButton(std::string_view path, Handler handler)
{
    Button* button = requireChild<Button>(path);
    button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, handler);
    return button;
}

void PanelGame::bindLeftColumn()
{
    m_PanelLeft = requireChild<Panel>("m_PanelLeft");
    m_PanelLeftBingo = m_PanelLeft->requireChild<Panel>("m_PicBingoInfo/m_PanelLeftBingo");
    // The callback captures this, which stays valid because the panel owns the counter.
    m_bingosLeft = std::make_unique<BingosLeftCounter>(*m_PanelLeftBingo->requireChild<Label>("m_LblLeftBingo"),
                                                       *m_PanelLeftBingo->requireChild<Label>("m_LblLeftBingoFront"),
                                                       [this] { onLeftBingoCaughtUp(); });
    bindButton("m_PanelLeft/m_PicBingoInfo/m_PanelLeftBingo/m_BtnHistoryBall", &PanelGame::toggleReportNum);

    m_PanelRankList = m_PanelLeft->requireChild<PanelRankList>("m_PanelRankList");
    m_PanelRankList->setRecentBingoPlayer(
        m_PanelLeft->requireChild<PanelRankIcon>("m_PicBingoInfo/m_PanelRecentBingo"));

    m_PanelContinueBingo = m_PanelLeft->requireChild<Panel>("m_PanelContinueBingo");
    bindButton("m_PanelLeft/m_PanelContinueBingo/m_BtnRoundOver",
               [] { HandlerGame::getInstance().requestContinueBingo(kEndRound); });
}

void PanelGame::bindTopBar()
{
    Panel* top = requireChild<Panel>("m_PanelTop");
    CoordinateUtil::setWindowTopMost(top);

    m_PanelToolBar = top->requireChild<PanelToolBar>("m_PanelToolBar");
    m_PanelToolBar->registerEvent(PanelToolBarEvent::RESTORE_PANEL, this, [this] { showToolBar(false); });
    m_PanelToolBar->registerEvent(PanelToolBarEvent::QUIT_GAME, this, [] { askToQuitGame(); });
    m_BtnSetting = bindButton("m_PanelTop/m_BtnSetting", &PanelGame::onBtnSettingClicked);
    bindButton("m_PanelTop/m_BtnRule", &PanelGame::onBtnRuleClicked);
    Button* talk = bindButton("m_PanelTop/m_BtnTalk", &PanelGame::onBtnTalkClicked);
    SoundMgr::getInstance().registerUiSfxEvent(ButtonEvent::BUTTON_CLICKED, talk, SoundConfig::SFX_COMMON_CLICK);
    m_LblNewMessage = talk->requireChild<Label>("m_LblNewMessage");

    m_PanelBallList = top->requireChild<PanelBallList>("m_PanelBallList");
    // The same button is clicked to buy and is also given to the ball list. It sits in
    // m_PanelTopGoOnBingo, so it stays out of sight until that panel is shown.
    m_PanelBallList->setBtnGetExtra(bindButton("m_PanelTop/m_PanelTopGoOnBingo/m_BtnGetExtraBall",
                                               [] { HandlerGame::getInstance().requestContinueBingo(kBuyExtraBall); }));
    bindButton("m_PanelTop/m_BtnReportNumMask", &PanelGame::toggleReportNum);
    m_PanelPropInfo = top->requireChild<PanelPropInfo>("m_PanelPropInfo");
    m_PanelTopGoOnBingo = top->requireChild<Panel>("m_PanelTopGoOnBingo");
    m_PicBlock = top->requireChild<Picture>("m_PicBlock");
    m_PicRule = top->requireChild<Picture>("m_PicRule");
    m_PicRule9Grid = top->requireChild<Picture>("m_PicRule9Grid");

    // This has to follow the binding of both m_PanelToolBar and m_BtnSetting, since it sets the
    // visibility of each.
    showToolBar(false);
    m_LblNewMessage->setVisible(false);
    m_PanelTopGoOnBingo->setVisible(false);
    m_PicRule9Grid->setVisible(false);
}

void PanelGame::bindLayers()
{
    m_PanelReportNum = requireChild<PanelReportNum>("m_PanelReportNum");
    m_PanelReportNum->registerEvent(PanelReportNumEvent::EVENT_CLICK_REPORT_NUM, this, &PanelGame::toggleReportNum);

    m_PanelParticle = requireChild<Panel>("m_PanelParticle");
    // Detaching takes the label out of the window tree and passes its ownership to m_LblTemplate,
    // so it serves as a pattern and is not shown as a child.
    m_LblTemplate = m_PanelParticle->detachChild(m_PanelParticle->requireChild<LabelBMFont>("m_LblTemplate"));
    m_PicShine = m_PanelParticle->requireChild<PictureShine>("m_PicShine");
    m_PicShine->setVisible(false);
    m_PanelBlackMask = requireChild<Panel>("m_PanelBlackMask");
    m_PanelBlackMask->setVisible(false);

    m_BtnNewbieMask = bindButton("m_BtnNewbieMask", &PanelGame::onBtnNewbieMaskClicked);
    m_BtnNewbieMask->setVisible(false);
    CoordinateUtil::setWindowTopMost(m_BtnNewbieMask);
}

// Entering and leaving

void PanelGame::onEnterScreen()
{
    HandlerRoom& room = HandlerRoom::getInstance();
    PanelBg::initTheme(room.getCurrRoomId());
    borrowBackground();
    room.registerEvent(HandlerRoomEvent::EVENT_UPDATE_ROOM_STATE, this, &PanelGame::onUpdateRoomState);
    // The cards must exist before the events are repeated, because handlers such as onMarkNumber
    // drop an event whose cell they cannot find. updateLotteryData also clears the flag.
    if (m_dealtBefore) {
        updateLotteryData();
        HandlerGame::getInstance().repeatRoundEvents();
        resetGame();
    }
    // After the repeat: the list takes the earlier winners by itself.
    m_PanelRankList->initRankList();
    preload();
    // The cleanup comes after the background, any dealt cards and the rule clip have been set up,
    // so that textures they already hold do not count as unused.
    UiSystem::getInstance().recycleTextures();
    engine::TextureCache::getInstance().removeUnused();
}

void PanelGame::borrowBackground()
{
    // Without a theme background the table simply goes on without one.
    if (!PanelThemeBg::initialize())
        return;
    PanelThemeBg& backgrounds = PanelThemeBg::getInstance();
    // A player who is put back into a round has not come by way of the lobby.
    if (const int32_t resId = HandlerRoom::getInstance().getCurrRoomResId(); backgrounds.getCurrThemeBgId() != resId)
        backgrounds.startLoadingThemeBg(resId, true);
    backgrounds.getThemeBg()->setVisible(true);
    addChild(backgrounds.getThemeBg(), 0);
}

void PanelGame::preload()
{
    // This runs on each call, whereas the clip below is made once. Entering with cards already
    // dealt calls preload twice, first through updateLotteryData and then directly.
    m_PanelPropInfo->onEnterPanel();
    if (m_ruleMc)
        return;
    m_ruleMc = MovieClipParticle::create("movie_clips/bingo_ingame_3.xml");
    // If the clip could not be created, m_ruleMc stays empty and the next preload tries again.
    if (m_ruleMc) {
        m_ruleMc->bindToWindow(m_PicRule, Effect::kFollowing);
        m_ruleMc->play(0, true, MovieClipParticle::kEndless);
    }
}

void PanelGame::onExitScreen()
{
    // The cards let go of their particles first, before the particle pools are destroyed further
    // down.
    for (const auto& card : m_cards->getCards()) {
        card->roundOverClear();
        card->releaseParticle();
    }
    stopRoundActs();
    m_PanelPropInfo->reset(true);
    m_PanelBallList->hideList();
    ParticleObjectPools::getInstance().destory();
    m_PanelRankList->resetRankList();
    // Only this subscription is dropped, because onEnterScreen makes it anew each time. Those made
    // in postAttachedFromXml stay for the life of the table.
    HandlerRoom::getInstance().unregisterEvent(HandlerRoomEvent::EVENT_UPDATE_ROOM_STATE, this);
}

void PanelGame::onLeaveRoom()
{
    // Leaving the room and leaving the screen both hide the ball list and destroy the pools, so
    // these calls must bear being repeated. updateLotteryData initializes the pools again for the
    // next deal.
    m_PanelPropInfo->onExitPanel();
    m_PanelBallList->hideList();
    ParticleObjectPools::getInstance().destory();
}

// Buttons and keys

void PanelGame::toggleReportNum()
{
    // A tap during a running slide is ignored; otherwise a new slide would start from a half-moved
    // board.
    if (m_boardAct.isActive() || HandlerNewbie::getInstance().isNewbieHelp())
        return;
    // isHide is read before togglePanel changes it. With the panel hidden it gives true and the
    // cards move aside; with the panel open it gives false and they move back. togglePanel adds
    // its own movement to the same combined action, so m_boardAct stands for both and one isActive
    // check covers them.
    auto slides = act::combine(m_cards->moveAside(m_PanelReportNum->isHide(), PanelReportNum::MOVE_DURATION));
    m_PanelReportNum->togglePanel(*slides);
    m_boardAct.run(std::move(slides));
}

void PanelGame::showToolBar(bool show)
{
    // The tool bar and the settings button take turns: exactly one of them is visible after each
    // call.
    m_PanelToolBar->setVisible(show);
    m_BtnSetting->setVisible(!show);
}

void PanelGame::onBtnSettingClicked()
{
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return;
    // The settings button is hidden while the tool bar is open, so a tap on it normally opens the
    // bar. Closing comes from the bar's RESTORE_PANEL event.
    showToolBar(!m_PanelToolBar->isVisible());
}

void PanelGame::onBtnRuleClicked()
{
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return;
    DialogRule::showFor(HandlerRoom::getInstance().getRoomType());
}

void PanelGame::onBtnTalkClicked()
{
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return;
    DialogTalk::getInstance().show();
    m_LblNewMessage->setVisible(false);
}

void PanelGame::onTalk()
{
    // The marker appears only when notifications are on and the chat is closed. It stays until the
    // talk button is used, even if the setting is switched off meanwhile.
    if (GameSettingMgr::getInstance().getBool(GAME_SETTING::MESSAGE_NOTIFICATION) &&
        !DialogTalk::getInstance().isShow())
        m_LblNewMessage->setVisible(true);
}

void PanelGame::onBtnNewbieMaskClicked()
{
    // The mask is hidden before the guide hears of the click. If the guide answers at once with a
    // step that needs the mask, onShowNewbieMaskHint shows it again, and hiding it afterwards
    // would undo that.
    m_BtnNewbieMask->setVisible(false);
    HandlerNewbie::getInstance().onMaskClick();
}

bool PanelGame::onKeyPressed(KEY_CODE /*code*/)
{
    // Returning false reports the key as not handled during the guide. Otherwise whatever key
    // arrives here asks about quitting, as the code is not looked at.
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return false;
    askToQuitGame();
    return true;
}
