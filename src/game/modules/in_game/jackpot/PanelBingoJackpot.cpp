/*
 * Adds a bar of five boxes to a bingo card and shows it on the jackpot card alone. Each finished
 * mark in the top row calls playGetBoxAct for the next box, which fills the bar, grows the box,
 * checks it and lets sparks play for a while. m_boxesWon counts the boxes given out, and reset
 * takes the bar, the boxes and that count back to the start. The jackpot card also has its own
 * bingo and firework clips.
 */
#include "game/modules/in_game/jackpot/PanelBingoJackpot.h"

#include "base/Format.h"
#include "game/effects/BonusIconParticle.h"
#include "game/effects/MovieClipParticle.h"
#include "game/modules/in_game/jackpot/HandlerJackpot.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"

namespace {

constexpr size_t kBoxes = 5;
constexpr uint32_t kSparksTag = 1;
constexpr float kStepTime = 0.2f;
constexpr float kSparksTime = 3;

/// The bar runs from the first box to the last.
float progressAt(size_t box)
{
    // Five boxes leave four gaps, so box 0 is at 0, box 1 at 0.25 and box 4 at 1.
    return static_cast<float>(box) / (kBoxes - 1);
}

}  // namespace

PanelBingoJackpot::PanelBingoJackpot() = default;
PanelBingoJackpot::~PanelBingoJackpot() = default;

bool PanelBingoJackpot::postAttachedFromXml()
{
    PanelBingo::postAttachedFromXml();
    m_PicJackpot = m_PanelContent->requireChild<Picture>("m_PicJackpot");
    m_ProgressBarH = m_PicJackpot->requireChild<ProgressBarH>("m_ProgressBarH");
    for (size_t index = 0; index < kBoxes; ++index) {
        m_boxes.push_back({m_PicJackpot->requireChild<Picture>(strformat("m_PicBox%d", index)),
                           m_PicJackpot->requireChild<Picture>(strformat("m_PicCheck%d", index)), ActionHandle(this)});
    }
    return true;
}

void PanelBingoJackpot::reset()
{
    PanelBingo::reset();
    for (Box& box : m_boxes) {
        // Cancelled before the box is restored; a sequence still running would go on to scale the
        // box and show its check again.
        box.act.cancel();
        box.picture->removeAllNodesWithTag(kSparksTag);
        box.picture->setEnable(false);
        box.picture->setScale(DEFAULT_SCALE_BOX);
    }
    for (size_t index = 0; index < m_boxes.size(); ++index)
        showCheck(index, false);
    onSetProgress(0);
    m_boxesWon = 0;
}

void PanelBingoJackpot::releaseParticle()
{
    PanelBingo::releaseParticle();
    // The member is emptied first, so createFireWorkMc makes a new clip the next time it is asked.
    if (const auto clip = std::exchange(m_fireworks, nullptr))
        clip->bindToWindow(nullptr);
}

bool PanelBingoJackpot::isJackpotCard() const
{
    return HandlerJackpot::isJackpotCard(getCardIndex());
}

void PanelBingoJackpot::initCenterLottery()
{
    PanelBingo::initCenterLottery();
    // Raised again after the base class has set up its centre, so that the boxes stay on top.
    m_PicJackpot->bringToTop();
}

void PanelBingoJackpot::onInitCardIndex()
{
    m_PicJackpot->setVisible(isJackpotCard());
}

void PanelBingoJackpot::onRespondButtonLotteryMarkEnd(ButtonLottery* cell)
{
    // Marks beyond the fifth win no box. The increment comes after the call's argument is taken,
    // so the first mark plays box 0.
    if (isJackpotCard() && cell->getRow() == 0 && m_boxesWon < m_boxes.size())
        playGetBoxAct(m_boxesWon++);
}

Picture* PanelBingoJackpot::getPicBox(size_t index) const
{
    return index < m_boxes.size() ? m_boxes[index].picture : nullptr;
}

void PanelBingoJackpot::showCheck(size_t index, bool show)
{
    if (index < m_boxes.size())
        m_boxes[index].check->setVisible(show);
}

void PanelBingoJackpot::playGetBoxAct(size_t index)
{
    using namespace act;
    Picture* picture = getPicBox(index);
    if (!picture)
        return;
    // The first box sits at the start of the bar and has no stretch to fill. Box 2 runs the bar
    // from 0.25 to 0.5.
    ActionPtr fill =
        index == 0 ? nullptr
                   : lerp(this, &PanelBingoJackpot::onSetProgress, progressAt(index - 1), progressAt(index), kStepTime);
    // Each box runs on its own handle, so the sparks of one can still be playing while the next
    // box is won.
    m_boxes[index].act.run(sequence(std::move(fill), scaleTo(picture, DEFAULT_SCALE_BOX, 1, kStepTime),
                                    call([this, index] { onShowJackpotCheck(index); }), delay(kSparksTime),
                                    call([this, index] { onRemoveBonusIcon(index); })));
}

void PanelBingoJackpot::onSetProgress(float progress)
{
    // The bar counts in whole hundredths: 0.25 becomes 25 of 100, and fractions are cut off.
    m_ProgressBarH->setProgress(static_cast<int>(progress * 100), 100);
}

void PanelBingoJackpot::onShowJackpotCheck(size_t index)
{
    Picture* box = getPicBox(index);
    box->setEnable(true);
    // The last box is enabled like the others but gets no check.
    showCheck(index, index != kBoxes - 1);
    if (const auto sparks = BonusIconParticle::create(box, kSparksTag, NODE_LAYER_FLAG_FRONT)) {
        sparks->showFrame(false);
        sparks->setScale(0.5f);
    }
}

void PanelBingoJackpot::onRemoveBonusIcon(size_t index)
{
    if (Picture* box = getPicBox(index))
        box->removeAllNodesWithTag(kSparksTag);
}

std::string PanelBingoJackpot::getBingoMcPath() const
{
    return isJackpotCard() ? strformat("theme%02d/movie_clips/jackpot2.xml", getThemeResId())
                           : PanelBingo::getBingoMcPath();
}

engine::Ref<MovieClipParticle> PanelBingoJackpot::createFireWorkMc()
{
    // Made once and then reused until releaseParticle lets it go. Other cards never create one
    // here, so they get null.
    if (isJackpotCard() && !m_fireworks) {
        m_fireworks = MovieClipParticle::create(strformat("theme%02d/movie_clips/jackpot.xml", getThemeResId()));
        if (m_fireworks)
            m_fireworks->setBlendFunc(engine::Blend::Additive);
    }
    return m_fireworks;
}
