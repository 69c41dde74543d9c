/*
 * Delays a reward badge's rising animation so that it follows the find. The badge is a clone of
 * the shared PanelSpecialReward, kept as a member because the rising step plays on it.
 */
#include "game/modules/in_game/treasure/TreasureRewardATL.h"

#include "game/utils/GameDefine.h"

namespace {

constexpr float TIME_RISING_DELAY = 4 * GameDefine::SWF_FRAME_TIME + 0.5f;
constexpr float TIME_RISING2_DELAY = 5 * GameDefine::SWF_FRAME_TIME;

}  // namespace

engine::Ref<TreasureRewardATL> TreasureRewardATL::createATL(const INFO_tag& info, std::string name)
{
    return engine::Ref<TreasureRewardATL>::adopt(new TreasureRewardATL(info, std::move(name)));
}

TreasureRewardATL::TreasureRewardATL(const INFO_tag& info, std::string name)
    : TimeLine(std::move(name)), m_badge(PanelSpecialReward::getInstance().clone())
{
    // Without a clone the timeline simply stays without steps.
    if (!m_badge)
        return;
    m_badge->setReward(info.reward);
    addSubTimeLine(
        m_badge->createRisingATL(info.parent, info.centre, TIME_RISING2_DELAY, "TreasureRewardATL:RewardRisingAT"),
        nullptr, TIME_RISING_DELAY);
}
