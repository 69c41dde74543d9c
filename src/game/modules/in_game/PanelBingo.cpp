/*
 * Runs one bingo card from its layout to its verdict. A model cell is cloned into a grid, each
 * clone reports its taps here, and a tap becomes either a false mark or a daub that HandlerGame
 * accepts; a daub locks its cell and ends in events raised on the card. A claim moves m_state from
 * IDLE to CLAIMED, setResult plays the win timeline or the loss sequence, and both end in
 * clearAnimation. The cells have to exist before setCardInfo, whose reset brings the card back to
 * IDLE for a new round. In stage rooms the card returns to IDLE right after a verdict.
 */
#include "game/modules/in_game/PanelBingo.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/effects/MarkParticle.h"
#include "game/effects/ParticleObjectPools.h"
#include "game/effects/ShakeWndATL.h"
#include "game/modules/in_game/BingoATL.h"
#include "game/modules/in_game/PictureShine.h"
#include "game/modules/in_game/pve/HandlerPve.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "game/utils/LayoutMarker.h"
#include "game/utils/PieceInfoID.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"

namespace {

constexpr const char* kBadBingoClip = "movie_clips/badbingo.xml";
constexpr int32_t kMedals = 3;
constexpr float kShineScale = 0.5f;

bool isStage()
{
    return HandlerPve::getInstance().isInPveRoom();
}

}  // namespace

PanelBingo::PanelBingo() = default;
PanelBingo::~PanelBingo() = default;

bool PanelBingo::postAttachedFromXml()
{
    m_PanelContent = requireChild<Panel>("m_PanelContent");
    // Kept as the centre of the win's shake, so the content swings about its layout place wherever
    // it stands at that moment.
    m_contentHome = m_PanelContent->getPosition();
    m_PicBg = m_PanelContent->requireChild<Picture>("m_PicBg");
    m_PanelBottom = m_PanelContent->requireChild<Panel>("m_PanelBottom");
    m_PanelBottom->removeAllChildren();
    m_BtnBingo = m_PanelContent->requireChild<Button>("m_BtnBingo");
    m_BtnBingo->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelBingo::onBtnBingoClicked);

    // The cells come to lie on top of the content, so what must cover them leaves it.
    m_PanelTop = m_PanelContent->requireChild<Panel>("m_PanelTop");
    m_BtnSwitch = m_PanelContent->requireChild<Button>("m_BtnSwitch");
    m_PicRank = m_PanelContent->requireChild<PictureLightSweep>("m_PicRank");
    m_LblRank = m_PicRank->requireChild<Label>("m_LblRank");
    for (IWindow* cover : std::initializer_list<IWindow*>{m_PanelTop, m_BtnSwitch, m_PicRank})
        CoordinateUtil::shiftLayer(cover, this);
    m_PanelTop->setWindowState(WINDOW_STATE_VIRTUAL, true);
    m_BtnSwitch->setAlpha(0.5f);
    m_BtnSwitch->setPressOffset(0, 0);
    m_BtnSwitch->setVisible(false);
    m_PicRank->setWindowState(WINDOW_STATE_VIRTUAL, true);
    m_PicRank->setVisible(false);

    ButtonLottery* model = m_PanelContent->requireChild<ButtonLottery>("m_BtnLottery");
    // Each marker gives one axis of the step: with the model at (10, 20), the first marker at x 70
    // and the second at y 85, the step is (60, 65).
    m_cellStep = Point{takeMarker(*m_PanelContent, "m_BtnCoordH").x, takeMarker(*m_PanelContent, "m_BtnCoordV").y} -
                 model->getPosition();
    m_BtnLottery = m_PanelContent->detachChild(model);
    return true;
}

void PanelBingo::updateLotteryAttribute() const
{
    if (m_BtnLottery)
        m_BtnLottery->updateLotteryAttribute();
}

void PanelBingo::resetTheme(int32_t resId)
{
    if (resId == 0 || !assignIfChanged(m_themeResId, resId))
        return;
    m_PicBg->setPieceInfo(strformat("theme%02d_bg02", resId));
    m_BtnBingo->setBgStyle(strformat("bs_theme%02d_btn01", resId));
}

void PanelBingo::createLotteryBtns(int32_t themeResId)
{
    resetTheme(themeResId);
    if (!m_BtnLottery)
        return;
    for (int32_t row = 0; row < getRowNum(); ++row) {
        for (int32_t col = 0; col < getColNum(); ++col) {
            ButtonLottery* cell = m_PanelContent->addChild(m_BtnLottery->clone());
            const Point offset{static_cast<float>(col) * m_cellStep.x, static_cast<float>(row) * m_cellStep.y};
            cell->setPosition(m_BtnLottery->getPosition() + offset);
            cell->initLottryInfo(row, col);
            cell->resetTheme(themeResId);
            cell->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, cell] { onBtnLotteryClicked(*cell); });
            cell->registerEvent(ButtonLotteryEvent::EVENT_MARK_END, this,
                                [this, cell] { onRespondButtonLotteryMarkEnd(cell); });
            // Appending row by row is what getBtnLottery relies on when it turns row and column
            // into an index. Nothing is cleared first, so a second call would add a second grid.
            m_cells.push_back(cell);
        }
    }
    initCenterLottery();
}

void PanelBingo::initCenterLottery()
{
    if (ButtonLottery* center = getBtnLottery(GameDefine::kCenterCell)) {
        center->setCenterLottery(true);
        // Off the panel, the free cell is neither drawn nor tapped, but m_cells still points to it
        // and keeps its index; owning it here keeps that pointer valid.
        m_centerCell = m_PanelContent->detachChild(center);
    }
}

void PanelBingo::setCardIndex(int32_t index, Panel* effectHost)
{
    m_cardIndex = index;
    m_effectHost = effectHost;
    onInitCardIndex();
}

void PanelBingo::setCardInfo(const HandlerGame::CardNumbers* numbers)
{
    if (!numbers)
        return;
    for (ButtonLottery* cell : m_cells) {
        if (cell->isCenterLottery())
            continue;
        cell->setVisible(true);
        cell->setBingoNumber(
            (*numbers)[static_cast<size_t>(GameDefine::formatBingoRuleKey(cell->getRow(), cell->getCol()))]);
    }
    reset();
    restoreMarks();
}

void PanelBingo::restoreMarks()
{
    // Between rounds the handler still holds the daubs of the last one.
    const HandlerGame& game = HandlerGame::getInstance();
    if (!game.isGameStart())
        return;
    for (const ButtonLottery* cell : m_cells) {
        // Restored without animation, a daub still raises EVENT_MARKED_ANIM_STOP at once, through
        // endMarkFlag.
        if (game.isMarked(m_cardIndex, cell->getRow(), cell->getCol()))
            setMarkFlag(cell->getRow(), cell->getCol(), 0, nullptr, false, false);
    }
}

void PanelBingo::reset()
{
    // A verdict left running would end in clearAnimation, which outside a stage sets FINISHED
    // again and brings back the switch button.
    cancelVerdict();
    m_markEffects.clear();
    setEnable(true);
    m_state = STATE::IDLE;
    m_won = false;
    m_PicRank->setVisible(false);
    showSwitchBtn(false, false);
    if (m_bingoMc)
        m_bingoMc->bindToWindow(nullptr);
    if (m_badBingoMc)
        m_badBingoMc->setVisible(false);
}

void PanelBingo::roundOverClear()
{
    for (ButtonLottery* cell : m_cells)
        cell->stopBindEffectAnim();
}

void PanelBingo::releaseParticle()
{
    cancelVerdict();
    // Emptying the member first means a second call finds nothing to do, and createBingoMc makes a
    // new clip if another win follows. The losing clip came from the pool and goes back there.
    if (const auto clip = std::exchange(m_bingoMc, nullptr))
        clip->bindToWindow(nullptr);
    if (const auto clip = std::exchange(m_badBingoMc, nullptr)) {
        clip->bindToWindow(nullptr);
        ParticleObjectPools::getInstance().checkInMovieclip(kBadBingoClip, clip);
    }
}

ButtonLottery* PanelBingo::getBtnLottery(int32_t index) const
{
    return index >= 0 && index < std::ssize(m_cells) ? m_cells[static_cast<size_t>(index)] : nullptr;
}

ButtonLottery* PanelBingo::getBtnLottery(int32_t row, int32_t col) const
{
    // Row and column are checked apart, because a column too far could still give a valid index:
    // row 0, column 5 is 0 * 5 + 5 = 5, which is row 1, column 0.
    const bool inside = row >= 0 && row < getRowNum() && col >= 0 && col < getColNum();
    return inside ? getBtnLottery(row * getColNum() + col) : nullptr;
}

void PanelBingo::raise(std::string_view id, const ButtonLottery* cell)
{
    // Without a cell the event carries row 0 and column 0, which then mean no cell in particular.
    dispatchEvent(cell ? PanelBingoEvent(id, m_cardIndex, cell->getRow(), cell->getCol())
                       : PanelBingoEvent(id, m_cardIndex));
}

// Daubs

void PanelBingo::onBtnLotteryClicked(ButtonLottery& cell)
{
    HandlerGame& game = HandlerGame::getInstance();
    if (cell.isLocked() || cell.isCenterLottery() || m_state == STATE::FINISHED || game.isGameOver())
        return;
    if (isSkipClick(cell.getRow(), cell.getCol())) {
        LogUtil::debug("Skip click btn lottery");
        return;
    }

    const int32_t number = cell.getBingoNumber();
    const bool called = isStage() ? game.isPveEqualCurrentReport(number) : game.checkHasReported(cell.getCol(), number);
    // A real daub has locked its cell and was turned away above, so a checked cell here bears a
    // false mark. If its number has been called meanwhile, the first tap takes the mark off and
    // the next one daubs.
    if (!called || cell.isChecked())
        toggleFalseMark(cell);
    else if (game.requestMarkNumber(m_cardIndex, cell.getRow(), cell.getCol()) && !isStage())
        doPreMark(cell.getRow(), cell.getCol());
}

void PanelBingo::toggleFalseMark(ButtonLottery& cell)
{
    cell.bringToTop();
    if (cell.isChecked()) {
        cell.playCancelMarkAct();
    } else {
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_MAKR_ERROR);
        cell.playMarkErrorAct();
    }
    // Flipped last, because the branches above pick the animation by the old state. Nothing here
    // reaches HandlerGame.
    cell.setChecked(!cell.isChecked());
}

void PanelBingo::doPreMark(int32_t row, int32_t col)
{
    if (!setMarkFlag(row, col, 0, m_effectHost.get(), true, false))
        return;
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_MARK_CARD);
    raise(PanelBingoEvent::EVENT_DO_PRE_MARK, getBtnLottery(row, col));
}

bool PanelBingo::setMarkFlag(int32_t row, int32_t col, int32_t exp, IWindow* effectHost, bool animate, bool autoMarked)
{
    ButtonLottery* cell = getBtnLottery(row, col);
    if (!cell)
        return false;
    // Locked before anything plays, so that onBtnLotteryClicked ignores a tap during the burst.
    cell->setLocked(true);
    cell->setAutoMark(autoMarked);
    cell->onBeginMark();
    if (animate) {
        playMarkEffect(*cell, exp, effectHost);
    } else {
        // Without a burst there is no particle to raise the end events, so both closing steps run
        // here at once.
        endMarkFlag(*cell);
        cell->doMarkEnd(true);
    }
    return true;
}

void PanelBingo::playMarkEffect(ButtonLottery& cell, int32_t exp, IWindow* effectHost)
{
    cell.bringToTop();
    MarkParticle& effect = *(m_markEffects[&cell] = std::make_unique<MarkParticle>(effectHost, exp));
    effect.registerEvent(ParticleEvent::PARTICLE_SUB_END, this, [this, &cell] { endMarkFlag(cell); });
    effect.registerEvent(ParticleEvent::PARTICLE_END, this, [this, &cell] {
        destoryMarkEffect(cell);
        onMarkParticleEnd(&cell);
    });
    effect.setMarkParticlePath(getMarkMcPath());
    effect.playMarkedAct(&cell);
    cell.setChecked(true);
    cell.playMarkCorrectAct();
}

void PanelBingo::destoryMarkEffect(const ButtonLottery& cell)
{
    m_markEffects.erase(&cell);
}

void PanelBingo::endMarkFlag(ButtonLottery& cell)
{
    cell.setChecked(true);
    cell.hideEffect();
    raise(PanelBingoEvent::EVENT_MARKED_ANIM_STOP, &cell);
}

std::string PanelBingo::getMarkMcPath() const
{
    return MarkParticle::DEFALUT_MAKR_PARTIICLE;
}

// The claim and its verdict

bool PanelBingo::isSkipClickBingo()
{
    // The card and HandlerGame must agree: a claim in hand or a verdict on show blocks the button
    // even while the game's state is PLAYING.
    return m_state != STATE::IDLE ||
           !HandlerGame::getInstance().checkBingoState(m_cardIndex, HandlerGame::STATE_GAME::PLAYING);
}

void PanelBingo::onBtnBingoClicked()
{
    constexpr uint32_t kStepRefused = 2;
    if (isSkipClickBingo())
        return;
    HandlerGame& game = HandlerGame::getInstance();
    if (!game.requestBingo(m_cardIndex)) {
        HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::Bingo, kStepRefused,
                                             static_cast<int32_t>(game.getBingoState(m_cardIndex)),
                                             HandlerRoom::getInstance().getCurrRoomId(), m_cardIndex);
    } else if (m_state == STATE::IDLE) {  // The guide has its verdict shown before the request returns.
        m_state = STATE::CLAIMED;
    }
}

void PanelBingo::setShinePicture(const PictureShine* model)
{
    for (PictureShine*& shine : m_shines) {
        // Each place is filled once; a null model or a later call leaves the existing shines as
        // they are.
        if (model && !shine) {
            shine = m_BtnSwitch->addChild(cloneWindow(*model));
            shine->setVisible(false);
            CoordinateUtil::centerWindowToParent(shine);
        }
    }
}

void PanelBingo::setResult(bool won, int32_t rank)
{
    if (isPlayingResult())
        return;
    // In a stage room isPlayingResult stays false, so a new verdict is not ignored but cuts the
    // running one short through cancelVerdict.
    if (!isStage())
        m_state = STATE::SHOWING_RESULT;
    m_won = won;
    if (won) {
        playWinAct();
        updateRankLogo(rank);
    } else {
        playLoseAct();
    }
}

void PanelBingo::updateRankLogo(int32_t rank)
{
    // Rank 2 gets the medal icon of that rank and no text; rank 4 gets the plain badge with its
    // number, and so does a rank below 1.
    const bool medal = rank >= 1 && rank <= kMedals;
    m_PicRank->setPieceInfo(medal ? strformat(PieceInfoID::RANK_ICON, rank) : PieceInfoID::RANK_NORMAL);
    m_LblRank->setInt(rank);
    m_LblRank->setVisible(!medal);
}

void PanelBingo::showSwitchBtn(bool show, bool listen)
{
    m_BtnSwitch->setVisible(show);
    if (show) {
        m_BtnSwitch->bringToTop();
        m_PicRank->bringToTop();
    }
    if (listen)
        m_BtnSwitch->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelBingo::onBtnSwitchClicked);
    else
        m_BtnSwitch->unregisterEvent(ButtonEvent::BUTTON_CLICKED, this);
}

void PanelBingo::playWinAct()
{
    cancelVerdict();
    m_BtnSwitch->setText("");
    // Shown but not listening: the card is covered while the verdict plays, and taps raise no
    // EVENT_SWITCH_PANEL until clearAnimation.
    showSwitchBtn(true, false);
    m_winAct.run(createBingoWinATL());
}

engine::Ref<MovieClipParticle> PanelBingo::createBingoMc()
{
    if (!m_bingoMc)
        m_bingoMc = MovieClipParticle::create(getBingoMcPath());
    return m_bingoMc;
}

engine::Ref<TimeLine> PanelBingo::createBingoWinATL()
{
    // The shines stand behind the switch button from the start; the light blast then makes them flare.
    if (m_shines[0] && m_shines[1]) {
        for (PictureShine* shine : m_shines) {
            shine->setScale(kShineScale);
            shine->setVisible(true);
            shine->setAutoHide(false);
        }
    }
    const auto show = BingoATL::createATL({
        .rankBadge = m_PicRank,
        .clipHost = this,
        .outlined = this,
        .firstShine = m_shines[0],
        .secondShine = m_shines[1],
        .bingoClip = createBingoMc(),
        .fireworkClip = createFireWorkMc(),
        .shaken = m_PanelContent,
        .shakeCentre = m_contentHome,
        .clipOffset = {0, 100},
        .bingoType = getBingoType(),
    });
    // The end of the timeline leads to clearAnimation, as the last step of playLoseAct does;
    // without it the card would stay in SHOWING_RESULT.
    show->registerEvent(TimeLineEvent::TIME_LINE_STOP, this, &PanelBingo::clearAnimation);
    return show;
}

std::string PanelBingo::getBingoMcPath() const
{
    return BingoATL::FILE_BING_MC;
}

engine::Ref<MovieClipParticle> PanelBingo::createFireWorkMc()
{
    return nullptr;
}

void PanelBingo::playLoseAct()
{
    cancelVerdict();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_BADBINGO);
    showSwitchBtn(true, false);
    // The clip starts at once and the verdict closes after 1.5 seconds, even if no clip could be
    // had.
    m_loseAct.run(act::sequence(act::call([this] { showBadBingoMc(); }), act::delay(DURATION_PLAY_BAD_BINGO),
                                act::call([this] { clearAnimation(); })));
}

void PanelBingo::showBadBingoMc()
{
    if (!m_badBingoMc)
        m_badBingoMc = ParticleObjectPools::getInstance().checkOutMovieclip(kBadBingoClip);
    if (!m_badBingoMc)
        return;
    m_badBingoMc->bindToWindow(this, Effect::kFollowing);
    m_badBingoMc->setVisible(true);
    m_badBingoMc->play(0);
}

void PanelBingo::cancelVerdict()
{
    m_loseAct.cancel();
    m_winAct.cancel();
}

void PanelBingo::clearAnimation()
{
    // The state is settled before the event goes out, so listeners see the final one. In a stage
    // room the card is open for another claim; elsewhere FINISHED turns away daubs and claims
    // until reset.
    m_state = isStage() ? STATE::IDLE : STATE::FINISHED;
    if (isStage() && m_badBingoMc)
        m_badBingoMc->setVisible(false);
    showSwitchBtn(true, true);
    roundOverClear();
    raise(PanelBingoEvent::EVENT_BINGO_OVER);
}

void PanelBingo::shake()
{
    m_shake.cancel();
    // Moves the whole card, while the win's shake moves only m_PanelContent.
    m_shake.run(
        ShakeWndATL::createATL({.window = this, .count = 7, .amplitudeX = 8, .amplitudeY = 8, .base = getPosition()}));
}
