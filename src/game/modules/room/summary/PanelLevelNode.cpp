/*
 * Shows one prize and plays the moment it is reached. setNodeInfo fills the node from the round's
 * starting state; playTriggerAct later shakes the icon, refreshes from the role's current state
 * and swells icon and amount. Both go through updateNodeState, which works from the stored level
 * and node id, so setNodeInfo must run before a trigger.
 */
#include "game/modules/room/summary/PanelLevelNode.h"

#include "base/LogUtil.h"
#include "game/effects/MovieClipParticle.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/common/RewardIcon.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/role/HandlerRole.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;

/// Grows and brightens, holds for three frames, and comes back.
ActionPtr swell(IWindow* window, float scale, float framesUp, float framesDown)
{
    constexpr Color kPlain = UiAnimationUtil::DEFAULT_SHINE_COLOR_FROM;
    constexpr Color kBright = UiAnimationUtil::DEFAULT_SHINE_COLOR_TO;
    // With 6 frames up and 5 down the whole swell takes 6 + 3 + 5 = 14 frames, and it ends at the
    // plain scale and tint.
    return sequence(
        UiAnimationUtil::actTintAndScaleTo(window, framesUp * kFrame, {1, 1}, {scale, scale}, kPlain, kBright),
        delay(3 * kFrame),
        UiAnimationUtil::actTintAndScaleTo(window, framesDown * kFrame, {scale, scale}, {1, 1}, kBright, kPlain));
}

}  // namespace

bool PanelLevelNode::postAttachedFromXml()
{
    m_PicIcon = requireChild<Picture>("m_PicIcon");
    m_LblValue = requireChild<Label>("m_LblValue");
    m_LblBackValue = requireChild<Label>("m_LblBackValue");
    return true;
}

void PanelLevelNode::setNodeInfo(int32_t level, const MsgExpNodeRewardInfo::_ST_NODE_INFO& info)
{
    const auto& [nodeId, type, boostId] = info;
    m_level = level;
    m_nodeId = nodeId;
    m_PicIcon->setPieceInfo(getRewardIcon({type, boostId, 0}));
    updateNodeState(HandlerGame::getInstance().getLastNodeId(level));
}

void PanelLevelNode::updateNodeState(int32_t reachedNodeId)
{
    // Ids are compared in order: with 2 reached, nodes 1 and 2 are lit and 3 stays grey. A reached
    // node without a reward record is lit but shows no amount.
    const bool reached = m_nodeId <= reachedNodeId;
    const auto* reward = reached ? HandlerRole::getInstance().getRewardInfoByNodeId(m_level, m_nodeId) : nullptr;
    m_PicIcon->setEnable(reached);
    m_LblValue->setVisible(reward != nullptr);
    // The back label is shown only during the swell in createFontAct.
    m_LblBackValue->setVisible(false);
    if (reward) {
        const auto& [level, nodeId, type, value, boostCount] = *reward;
        for (Label* label : {m_LblValue, m_LblBackValue})
            label->setInt(type == RewardType::Boost ? boostCount : value);
    }
    LogUtil::debug(
        "PanelLevelNode::setNodeInfo [level = %d, currNodeId = %d, info.iNodeId = %d, pRewardInfo == unnull? %d]",
        m_level, reachedNodeId, m_nodeId, reward != nullptr);
}

void PanelLevelNode::playTriggerAct()
{
    m_trigger.run(sequence(UiAnimationUtil::actShakeWindow(m_PicIcon, 3, 0.067f), delay(0.1f), call([this] {
                               sparkle();
                               updateNodeState(HandlerRole::getInstance().getCurrNodeLvl(m_level));
                           }),
                           createFontAct()));
}

void PanelLevelNode::sparkle()
{
    const auto clip = MovieClipParticle::create("movie_clips/bingo_ingame_1.xml", 3);
    if (!clip)
        return;
    clip->setScale(0.8f);
    clip->bindToWindow(this);
    clip->play(0);
}

ActionPtr PanelLevelNode::createFontAct()
{
    // The back label copies the amount's visibility inside a call, because the actions are built
    // before the refresh that settles it. It shows from frame 2 and hides after 4 + 3 + 4 more, at
    // frame 13, one frame before the main swell ends.
    return combine(swell(m_PicIcon, 1.8f, 6, 5), swell(m_LblValue, 1.8f, 6, 5),
                   sequence(delay(2 * kFrame), call([this] { m_LblBackValue->setVisible(m_LblValue->isVisible()); }),
                            combine(swell(m_LblValue, 1.5f, 4, 4), swell(m_LblBackValue, 1.5f, 4, 4)),
                            call([this] { m_LblBackValue->setVisible(false); })));
}
