/*
 * Shows the won boxes as a row, plays their opening and then leaves the rewards on view. setupUi
 * reads the winnings from HandlerJackpot and lays out one picture per box; the open button runs
 * playOpenATL, which gives each picture its own chain of clip and reward. showResult switches
 * between the closed row and the opened rewards, and is reached from setupUi and from the
 * timeline's stop or skip. onInitialized has to succeed first, since it binds the widgets and
 * takes the template.
 */
#include "game/modules/in_game/jackpot/DialogOpenBoxReward.h"

#include "base/LogUtil.h"
#include "game/effects/MovieClipParticle.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/common/PanelCommonRewardLst.h"
#include "game/modules/common/ScrollRow.h"
#include "game/modules/in_game/jackpot/HandlerJackpot.h"
#include "game/utils/LayoutMarker.h"
#include "game/utils/PieceInfoID.h"
#include "ui/CoordinateUtil.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"

namespace {

constexpr uint32_t kClipTag = 1000;
constexpr uint32_t kClipFlags =
    IWindow::NODE_LAYER_FLAG_BACK | IWindow::NODE_LAYER_UPDATE_POSITION | IWindow::NODE_LAYER_LISTEN_UPDATE;
constexpr float kClipScale = 0.7f;
constexpr float kOpenTime = 2;

}  // namespace

bool DialogOpenBoxReward::onInitialized()
{
    m_ScrollContainer = requireChild<ScrollContainer>("m_ScrollContainer");
    m_PanelRewards = requireChild<PanelCommonRewardLst>("m_PanelRewards");
    m_PanelJackpotReward = requireChild<PanelCommonRewadItem>("m_PanelJackpotReward");
    m_PicJackpotBox = requireChild<Picture>("m_PicJackpotBox");
    m_BtnOpen = requireChild<Button>("m_BtnOpen");
    m_BtnContinue = requireChild<Button>("m_BtnContinue");
    // Kept because setupUi moves the panel; each showing is placed from this point and not from
    // the last shifted one.
    m_rewardsHome = m_PanelRewards->getPosition();
    hideCloseBtn();

    auto* model = m_ScrollContainer->requireChild<Picture>("m_PicTemplate");
    m_spacing = takeMarker(*m_ScrollContainer, "m_PicCoorH").x - model->getPosition().x;
    // Taken out of the container, since layOutBoxes empties it and still needs the template to
    // copy.
    m_PicTemplate = m_ScrollContainer->detachChild(model);

    m_BtnOpen->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogOpenBoxReward::playOpenATL);
    m_BtnContinue->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { close(); });
    return m_PicTemplate != nullptr;
}

bool DialogOpenBoxReward::setupUi()
{
    if (!isInitialized())
        return false;
    const HandlerJackpot& jackpot = HandlerJackpot::getInstance();
    // Cancelled before showResult(false), so the closed state stands even if ending an earlier run
    // leads to showResult(true).
    m_opening.cancel();
    showResult(false);
    m_BtnOpen->setEnable(true);

    m_PanelJackpotReward->setVisible(false);
    m_PanelJackpotReward->setReward(jackpot.getJackpotReward());
    m_PicJackpotBox->removeAllNodesWithTag(kClipTag);
    m_PicJackpotBox->setPieceInfo(PieceInfoID::REWARD_OPEN_BOX_ICON);
    m_PicJackpotBox->setVisible(jackpot.hasJackpotRewards());

    // With a home y of 300, a round without a jackpot puts both the boxes and their rewards at
    // 220.
    const Point rowPlace = jackpot.hasJackpotRewards() ? m_rewardsHome : m_rewardsHome + REWARD_OFFSET;
    m_PanelRewards->setPosition(rowPlace);
    m_ScrollContainer->setPosition(rowPlace);
    layOutBoxes(jackpot.getJackpotBoxCount());
    return true;
}

void DialogOpenBoxReward::layOutBoxes(int32_t count)
{
    LogUtil::debug("box count = %d", count);
    // The pointers go before the children they point to are removed.
    m_boxes.clear();
    m_ScrollContainer->removeAllChildren();
    float width = 0;
    // With a spacing of 100 and a count of 3, the boxes are shifted by 0, 100 and 200, and width
    // ends at 300, one spacing past the last. A count of zero leaves an empty row of width 0.
    for (; std::ssize(m_boxes) < count; width += m_spacing) {
        Picture* box = m_boxes.emplace_back(UiAnimationUtil::dupatePicture(m_PicTemplate.get(), m_ScrollContainer));
        box->setPieceInfo(PieceInfoID::REWARD_JACKPOT_BOX_ICON);
        box->setPosition(box->getPosition() + Point{width, 0});
    }
    fitRow(*m_ScrollContainer, width);
}

void DialogOpenBoxReward::playOpenATL()
{
    // Filled before the loop below, which asks this panel for the timeline of each reward by its
    // index.
    m_PanelRewards->setRewardLst(HandlerJackpot::getInstance().getBoxReward());
    m_BtnOpen->setEnable(false);

    const auto opening = atl::group("DialogOpenBoxReward::playOpenATL");
    for (int32_t index = 0; Picture * box : m_boxes)
        opening->addSubTimeLine(createOpenBoxATL(box, m_PanelRewards->createATL(index++)));
    if (m_PicJackpotBox->isVisible())
        opening->addSubTimeLine(createOpenBoxATL(m_PicJackpotBox, m_PanelJackpotReward->createATL()));
    // A skip shows the result at its beginning, without waiting for the stop; showResult only sets
    // visibility, so running it twice does no harm.
    for (const auto id : {TimeLineEvent::TIME_LINE_STOP, TimeLineEvent::TIME_LINE_SKIP_BEGIN})
        opening->registerEvent(id, this, &DialogOpenBoxReward::onOpenATLStopOrSkipBegin);
    m_opening.run(opening);
}

engine::Ref<TimeLine> DialogOpenBoxReward::createOpenBoxATL(Picture* box, engine::Ref<TimeLine> showReward)
{
    // The clip plays for kOpenTime, is removed, and only then does the reward's own timeline
    // start.
    auto steps = atl::group("DialogOpenBoxReward::childATL");
    steps->then(atl::call(box, [this, box] { onPlayOpenBoxMc(box); }));
    steps->then(atl::call(box, [box] { onRemoveOpenBoxMc(box); }), kOpenTime);
    steps->then(std::move(showReward));
    return steps;
}

void DialogOpenBoxReward::onPlayOpenBoxMc(Picture* box) const
{
    box->setPieceInfo("null");
    // A box scrolled out of the row's view is blanked but gets no clip. The jackpot box stands
    // outside the container, so the clip test does not apply to it.
    if (box != m_PicJackpotBox && !CoordinateUtil::isInClipRect(box, m_ScrollContainer))
        return;
    if (const auto clip = MovieClipParticle::create("movie_clips/baoxiang.xml")) {
        clip->bindToWindow(box, kClipFlags, kClipTag);
        clip->setScale(kClipScale);
        clip->play(0);
    }
}

void DialogOpenBoxReward::onRemoveOpenBoxMc(Picture* box)
{
    box->removeAllNodesWithTag(kClipTag);
}

void DialogOpenBoxReward::onOpenATLStopOrSkipBegin()
{
    showResult(true);
}

void DialogOpenBoxReward::showResult(bool opened)
{
    m_BtnOpen->setVisible(!opened);
    m_ScrollContainer->setVisible(!opened);
    m_BtnContinue->setVisible(opened);
    m_PanelRewards->setVisible(opened);
}
