/*
 * Plays a lightning clip under a clip rectangle that grows along one axis. setClipInfo picks the
 * axis and the edge; playClipAct then starts the clip and one action that drives reveal from 0 to
 * 1, waits and drops the clip.
 */
#include "game/modules/slot/in_game/AnimationClipClipPanel.h"

#include "ui/action/ActionMgr.h"
#include "ui/action/Actions.h"

#include <algorithm>
#include <cmath>

const uint32_t AnimationClipClipPanel::ACTION_LERP_ACTID = ActionMgr::genId();

void AnimationClipClipPanel::setClipInfo(bool horizontal, ALIGNMENT alignment)
{
    m_horizontal = horizontal;
    m_alignment = alignment;
}

void AnimationClipClipPanel::playClipAct(float revealTime, float endTime)
{
    using namespace act;
    SlotClips::drop(m_bolt);
    m_bolt = SlotClips::create("wildspecial_2", this, Effect::kCentred, {-10, 0});
    SlotClips::playOnce(m_bolt);
    reveal(0);
    // An end time before the reveal time must not give a negative delay; the bolt then goes as
    // soon as it is whole.
    runAction(this, withId(ACTION_LERP_ACTID, sequence(lerp(this, &AnimationClipClipPanel::reveal, 0, 1, revealTime),
                                                       delay(std::max(endTime - revealTime, 0.0f)),
                                                       call([this] { SlotClips::drop(m_bolt); }))));
}

void AnimationClipClipPanel::removeAction()
{
    ActionMgr::getInstance().removeActionById(ACTION_LERP_ACTID);
}

void AnimationClipClipPanel::reveal(float share)
{
    const bool fromFarEdge = m_alignment == ALIGNMENT::RIGHT || m_alignment == ALIGNMENT::BOTTOM;
    const float origin = m_alignment == ALIGNMENT::CENTER ? 0.5f : fromFarEdge ? 1.0f : 0.0f;
    const Size whole = getSize();
    Size shown = whole;
    (m_horizontal ? shown.width : shown.height) *= std::abs(share);
    // With a width of 200, a share of 0.25 shows 50, starting at 150 for RIGHT, 75 for CENTER and
    // 0 for LEFT. The other axis has no slack, so its offset is 0.
    setClipRect(makeRect(Point{whole.width - shown.width, whole.height - shown.height} * origin, shown));
}
