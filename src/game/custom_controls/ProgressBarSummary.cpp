/*
 * Splits the way to a new value into glides that each end at a node or at the target.
 * setProgress() stores the target, updateNextNode() picks the next stop, and glideTo() moves the
 * fill there through onInternalUpdateExp(). onStepEnd() then raises the events and schedules
 * updateNextNode() again, until shown and target widths agree and no level-up is pending.
 */
#include "game/custom_controls/ProgressBarSummary.h"

#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/action/ProtectedAction.h"
#include "ui/widgets/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPixelsPerSecond = 80;

}  // namespace

bool ProgressBarSummary::setProgress(int current, int total)
{
    return setProgress(int64_t{current}, int64_t{total});
}

bool ProgressBarSummary::setProgress(int64_t current, int64_t total)
{
    // Compared before takeValue() overwrites m_wholeTotal. The first value never counts as a new
    // level.
    if (m_hasValue && m_wholeTotal != 0 && m_wholeTotal < total)
        m_levelUpPending = true;
    takeValue(current, total);
    m_mayWrap = total != 0;
    // Nodes that the fill has already passed are not raised again.
    m_nodeId = countNodesPassed();
    // takeValue() has set m_percent to the new value; this puts it back to the width on screen, or
    // the fill would jump.
    onInternalUpdateExp(m_shown);
    // The end of an earlier step may have scheduled this call, which would cut into the glide
    // started below.
    UiSystem::getInstance().unscheduleUpdate(this, &ProgressBarSummary::updateNextNode);
    updateNextNode();
    return true;
}

void ProgressBarSummary::setSpecificProgress(int64_t current, int64_t total)
{
    takeValue(current, total);
    onInternalUpdateExp(m_target);
}

void ProgressBarSummary::takeValue(int64_t current, int64_t total)
{
    const auto [shownCurrent, shownTotal] = fitRange(current, total);
    ProgressBarH::setProgress(shownCurrent, shownTotal);
    m_wholeTotal = total;
    m_target = getSize().width * m_percent;
    m_hasValue = true;
}

void ProgressBarSummary::setNodeCount(int count)
{
    m_nodeCount = std::max(count, 1);
}

void ProgressBarSummary::setPicMask(Picture* mask)
{
    if (mask)
        mask->setVisible(false);
}

void ProgressBarSummary::onInternalUpdateExp(float shownWidth)
{
    m_shown = shownWidth;
    changeRendered(m_percent, calculateProgressPercent(shownWidth, getSize().width));
}

float ProgressBarSummary::nodeEnd(int node) const
{
    const float width = getSize().width;
    // With a width of 300 and 4 nodes the ends are 75, 150, 225 and 300; a node past the last one
    // also gives 300.
    return node >= m_nodeCount ? width : width * static_cast<float>(node) / static_cast<float>(m_nodeCount);
}

int ProgressBarSummary::countNodesPassed() const
{
    int passed = 0;
    while (passed < m_nodeCount && nodeEnd(passed + 1) <= m_shown)
        ++passed;
    return passed;
}

void ProgressBarSummary::updateNextNode()
{
    m_step.cancel();
    const float nextNode = nodeEnd(countNodesPassed() + 1);
    // The old level is filled to the bar's end first, whatever the target is.
    if (m_levelUpPending)
        glideTo(nextNode);
    else if (m_target != m_shown)
        glideTo(std::min(nextNode, m_target));
    else
        dispatchEvent(ProgressBarExpEvent(ProgressBarExpEvent::EVENT_ACTION_END));
}

void ProgressBarSummary::glideTo(float width)
{
    // A way of 40 pixels takes half a second.
    const float time = std::abs(width - m_shown) / kPixelsPerSecond;
    ActionPtr step = act::eased(TweenUtil::TWEEN_TYPE_QUARTIC, TweenUtil::EASE_IN,
                                act::lerp(this, &ProgressBarSummary::onInternalUpdateExp, m_shown, width, time));
    step->registerEvent(ActionEvent::ACTION_STOPPED, this, &ProgressBarSummary::onStepEnd);
    m_step.run(protect(std::move(step)));
}

void ProgressBarSummary::onStepEnd()
{
    while (m_nodeId < countNodesPassed())
        dispatchEvent(ProgressBarExpEvent(ProgressBarExpEvent::EVENT_REACH_NODE, ++m_nodeId));

    if (m_shown >= getSize().width) {
        m_levelUpPending = false;
        // Cleared before the event. With 100 of 100 the bar fills, wraps to 0, fills again to its
        // target and then rests, as the second arrival finds the flag down.
        if (std::exchange(m_mayWrap, false)) {
            m_nodeId = 0;
            onInternalUpdateExp(0);
            dispatchEvent(ProgressBarExpEvent(ProgressBarExpEvent::EVENT_LEVEL_UP));
        }
    }
    // Put off to a later update because updateNextNode() cancels m_step, whose end is being
    // handled here.
    UiSystem::getInstance().scheduleUpdateOnce(0, this, &ProgressBarSummary::updateNextNode);
}
