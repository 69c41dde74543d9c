/*
 * Takes the table through a round: reset, opening, play, close and exit. onGameStart() clears the
 * table, startGame(true) opens play with the go clip, and startGame(false) begins the close, which
 * may first wait for the bingo counter. The opening and the close share m_roundAct and the black
 * mask, so the close cancels that action and ends the opening before it uses the mask. m_closing
 * tells that the close has begun. The exit event comes last, directly or after the game mode has
 * played its internal reward.
 */
#include "game/modules/in_game/PanelGame.h"

#include "base/LogUtil.h"
#include "game/effects/FlopCoinParticle.h"
#include "game/effects/MarkParticle.h"
#include "game/effects/ParticleObjectPools.h"
#include "game/modules/in_game/BingosLeftCounter.h"
#include "game/modules/in_game/CardStrip.h"
#include "game/modules/in_game/GameModeMgr.h"
#include "game/modules/in_game/PanelBallList.h"
#include "game/modules/in_game/PanelRankList.h"
#include "game/modules/in_game/PanelReportNum.h"
#include "game/modules/in_game/PictureShine.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/mise/PanelSystemNotice.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/PanelPropInfo.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/tournament/1v1/PanelGame1v1.h"
#include "game/sound/SoundMgr.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"

using namespace act;

namespace {

enum class RoundStep : uint32_t { OPENED = 0, CLOSED = 1 };

void logStep(RoundStep step)
{
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::RoundFlow, static_cast<uint32_t>(step), 0,
                                         HandlerRoom::getInstance().getCurrRoomId());
}

/// Counts that grow from round to round tell of a leak.
void logLiveEffects()
{
    LogUtil::debug("FlopCoinParticle instance:%d", FlopCoinParticle::m_TotalInst);
    LogUtil::debug("FlyStarParticle instance:%d", FlyStarParticle::m_TotalInst);
    LogUtil::debug("MovieClipParticle instance:%d", MovieClipParticle::m_TotalInst);
    LogUtil::debug("MarkParticle instance:%d", MarkParticle::m_nTotalInst);
}

void unbind(const engine::Ref<MovieClipParticle>& clip)
{
    if (clip)
        clip->bindToWindow(nullptr);
}

}  // namespace

void PanelGame::listenToRound()
{
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVENT_GAME_START, this, &PanelGame::onGameStart);
}

void PanelGame::setGameMode(GAME_MODE mode)
{
    m_PanelLeftBingo->setVisible(mode == GAME_MODE::NORMAL);
    m_PanelRankList->setVisible(mode == GAME_MODE::NORMAL);
    m_PanelBallList->setMode(mode);

    const RoomType type = HandlerRoom::getInstance().getRoomType();
    // The panel leaves the old mode before replacing it; otherwise that mode's completion could
    // still announce an exit here.
    if (m_gameMode)
        m_gameMode->unregisterEvent(this);
    m_gameMode = GameModeMgr::getInstance().findGameMode(type);
    if (m_gameMode)
        m_gameMode->registerEvent(GameModeEvent::EVENT_PLAY_INTERNAL_COMPLETE, this, &PanelGame::notifyReadyExit);

    const bool nineGrid = type == RoomType::NineGrid;
    m_PicRule->setVisible(!nineGrid);
    m_PicRule9Grid->setVisible(nineGrid);
    m_PanelReportNum->setMode(nineGrid ? PanelReportNum::REPORT_MODE::NINE_GRID : PanelReportNum::REPORT_MODE::NORMAL);
    m_PanelParticle->bringToTop();
}

void PanelGame::switchToGoOnBingo(bool on)
{
    m_PanelBallList->switchToGoOnBingo(on);
    m_PanelTopGoOnBingo->setVisible(on);
    m_PicBlock->setVisible(!on);
}

void PanelGame::onGameStart()
{
    logLiveEffects();
    PanelSystemNotice::getInstance().clearSystemNotice();
    resetGame();
    switchToGoOnBingo(false);
    m_boardAct.cancel();
    m_PanelReportNum->reset();
    HandlerNewbie::getInstance().setYScaleOffset(0);
}

void PanelGame::resetGame()
{
    const HandlerRoom& room = HandlerRoom::getInstance();
    // IDLE lasts until startGame() is called. Clearing m_closing lets the next close wait for the
    // counter again.
    m_state = RoundState::IDLE;
    m_closing = false;
    m_bingosLeft->reset(room.getLeftBingo());
    m_PanelPropInfo->reset(true);
    m_PanelPropInfo->updateMode();
    m_PanelContinueBingo->setVisible(false);
    m_PanelRankList->setVisible(true);
    const bool duel = room.getRoomType() == RoomType::Duel;
    m_PanelLeft->setVisible(!duel);
    if (m_Panel1v1)
        m_Panel1v1->setVisible(duel);
    showToolBar(false);
}

void PanelGame::updateLeftBingo(bool immediate, int32_t count)
{
    m_bingosLeft->update(immediate, count);
}

// An event is dropped only when the round is over and newHigh is set. Other counts still get
// through then, as the close may be waiting for the counter to show them. newHigh also serves as
// the immediate flag.
void PanelGame::onUpdateRoomState(const HandlerRoomEvent& event)
{
    // While a round closes, the room already tells of the next.
    if (!isGameOver() || !event.newHigh)
        updateLeftBingo(event.newHigh, event.bingosLeft);
}

void PanelGame::startGame(bool start)
{
    if (start) {
        m_state = RoundState::PLAYING;
        m_PanelBallList->showList();
        // Balls may have been drawn before the table was built.
        for (const auto& ball : HandlerGame::getInstance().getVecBallInfo())
            m_PanelReportNum->markNum(ball.number);
        updateLeftBingo(true, HandlerRoom::getInstance().getLeftBingo());
        playGoBingoAct();
    } else if (!isGameOver()) {
        // Set before the close starts, because onLeftBingoCaughtUp() resumes a waiting close only
        // in a round that is over.
        m_state = RoundState::OVER;
        m_PanelBallList->hideList();
        playGameOverAct();
    }
}

// The clip is checked out once and kept in the caller's reference for later rounds. If none comes,
// the reference stays empty and the next call asks again.
void PanelGame::playRoundClip(engine::Ref<MovieClipParticle>& clip, const char* file)
{
    if (!clip)
        clip = ParticleObjectPools::getInstance().checkOutMovieclip(file);
    if (clip) {
        clip->bindToWindow(m_PanelParticle);
        clip->play(0);
    }
}

// The opening

void PanelGame::playGoBingoAct()
{
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_GO);
    // The start sound follows the go sound by one second. A close within that second cancels it
    // along with m_roundAct.
    m_roundAct.run(sequence(delay(1), call([] { SoundMgr::getInstance().playSfx(SoundConfig::SFX_START_GAME); })));
    logStep(RoundStep::OPENED);

    unbind(m_roundOverMc);
    playRoundClip(m_goBingoMc, "movie_clips/gobingo.xml");
    // Only the clip's end lifts the mask.
    if (!m_goBingoMc)
        return;
    // endGoBingoAct() drops this listener, so it is registered afresh at each opening.
    m_goBingoMc->registerAnimEvent(MovieClipParticleEvent::COMPLETE, this, &PanelGame::endGoBingoAct);
    // The close of the last round has left the mask half faded.
    m_PanelBlackMask->setAlpha(1);
    m_PanelBlackMask->setVisible(true);
    m_PanelBlackMask->addChild(m_PicShine);
    CoordinateUtil::centerWindowToParent(m_PicShine);
    m_PicShine->setRotation(0);
    m_PicShine->setVisible(true);
}

void PanelGame::endGoBingoAct()
{
    // Runs at the clip's end, but also from the close and from stopRoundActs(), when the clip may
    // be half played or missing.
    if (m_goBingoMc)
        m_goBingoMc->unregisterEvent(this);
    unbind(m_goBingoMc);
    m_PicShine->setVisible(false);
    m_PanelBlackMask->setVisible(false);
}

// The close

void PanelGame::onLeftBingoCaughtUp()
{
    // Resumes a close that returned early from playGameOverAct(). m_closing keeps one that is
    // under way from starting again.
    if (isGameOver() && !m_closing)
        playGameOverAct();
}

void PanelGame::playGameOverAct()
{
    constexpr float kShowTime = 3;
    m_roundAct.cancel();
    const HandlerGame& game = HandlerGame::getInstance();
    const bool ballsLeft = !game.isReportEnd();
    // When the last bingo has ended the round, the player first sees the counter reach it.
    if (ballsLeft && m_bingosLeft->hasQueued() && game.getUnBingoCardNum() <= 0 &&
        HandlerRoom::getInstance().getLeftBingo() == 0)
        return;

    // The early return above leaves this flag false, which is what lets the counter call in again
    // once it has caught up.
    m_closing = true;
    // A card still playing its result gets DURATION_PLAY_BINGO to finish; otherwise the first step
    // is null and there is no wait. The mask then darkens from 0 to 0.5 over three seconds, and
    // onRoundOverShown() follows.
    const bool awaitVerdict = ballsLeft && std::ranges::any_of(m_cards->getCards(), &PanelBingo::isPlayingResult);
    auto close =
        sequence(awaitVerdict ? delay(PanelBingo::DURATION_PLAY_BINGO) : nullptr, call([this] { showRoundOver(); }),
                 alphaTo(m_PanelBlackMask, 0, 0.5f, kShowTime), call([this] { onRoundOverShown(); }));
    close->setActionFlag(IAction::FLAG_PROTECTED, true);
    m_roundAct.run(std::move(close));
}

void PanelGame::showRoundOver()
{
    // The round may end while the opening still plays, so its clip and mask are cleared before the
    // mask is reused.
    endGoBingoAct();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_ROUND_OVER);
    playRoundClip(m_roundOverMc, "movie_clips/roundover.xml");
    logStep(RoundStep::CLOSED);
    m_PanelBlackMask->setAlpha(0);
    m_PanelBlackMask->setVisible(true);
}

void PanelGame::onRoundOverShown()
{
    unbind(m_roundOverMc);
    m_PanelBlackMask->setVisible(false);
    // A mode with an internal reward reaches notifyReadyExit() later, through its completion
    // event.
    if (m_gameMode && m_gameMode->isPlayInternalReward())
        m_gameMode->onPlayInternal();
    else
        notifyReadyExit();
}

void PanelGame::notifyReadyExit()
{
    // Asks the handler, not the panel: if the handler no longer holds the game to be over, no exit
    // is raised.
    if (HandlerGame::getInstance().isGameOver())
        dispatchEvent(PanelGameEvent(PanelGameEvent::EVENT_READY_EXIT_GAME));
}

void PanelGame::stopRoundActs()
{
    // A player who has left is not shown the close of the round on another screen.
    m_closing = true;
    m_roundAct.cancel();
    endGoBingoAct();
    unbind(m_roundOverMc);
    // Letting go of both clips makes the next round check out new ones. endGoBingoAct() comes
    // first, as it needs the clip to drop the listener.
    m_goBingoMc = nullptr;
    m_roundOverMc = nullptr;
}
