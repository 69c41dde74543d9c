/*
 * Fills up to three slots with the coins, cash and boosts from the chests, then passes the same
 * amounts to the totals panel. setupUi() starts a timed sequence: handOver() after one second, and
 * the request to move on three seconds later. The reward kept in each slot links the two halves,
 * since showRewards() writes it and handOver() reads it.
 */
#include "game/modules/room/prizes/PanelBoxResult.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/common/RewardIcon.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/summary/PanelTotalSummary.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

using namespace act;

bool PanelBoxResult::postAttachedFromXml()
{
    IWindow* content = requireChild("m_PanelContent");
    m_LblTitle = content->requireChild<Label>("m_Panel3/m_LblTitle");
    // The child names count from 1, so the first slot takes m_PanelReward1, m_PicIcon1 and
    // m_LblCount1.
    for (int32_t number = 1; Slot & slot : m_slots) {
        slot.panel = content->requireChild(strformat("m_PanelReward%d", number));
        slot.icon = slot.panel->requireChild<Picture>(strformat("m_PicIcon%d", number));
        slot.count = slot.panel->requireChild<Label>(strformat("m_LblCount%d", number));
        slot.counter.setRelatedLabel(slot.count);
        ++number;
    }
    return true;
}

void PanelBoxResult::setupUi()
{
    HandlerGame& game = HandlerGame::getInstance();
    m_LblTitle->setText(strformat(locateGetTranslation("You open %d chests and got"), game.getBoxRewardCount()));
    showRewards();
    game.addSummaryData(game.getBoxRewardByType(RewardType::Coins), game.getBoxRewardByType(RewardType::Cash),
                        game.getBoxRewardByType(RewardType::Boost));
    // setTotalSummary() must have been called before this, as m_totals is used unchecked here and
    // in handOver().
    m_totals->holdBackRewards();
    m_steps.run(sequence(delay(1), call([this] { handOver(); }), delay(3),
                         call([] { HandlerRoom::getInstance().requestBoxSkip(); })));
}

void PanelBoxResult::showRewards()
{
    // Clears what an earlier opening left, so that an unused slot stays hidden and handOver()
    // skips it.
    for (Slot& slot : m_slots) {
        slot.reward = {};
        slot.panel->setVisible(false);
    }
    auto slot = m_slots.begin();
    for (const RewardType type : {RewardType::Coins, RewardType::Cash, RewardType::Boost}) {
        const int32_t amount = HandlerGame::getInstance().getBoxRewardByType(type);
        // Only a type with something to show takes a slot, which leaves no gaps: 500 coins, no
        // cash and 2 boosts fill the first two slots. Three types can't run past three slots.
        if (amount <= 0)
            continue;
        slot->reward = {type, 0, amount};
        slot->icon->setPieceInfo(getRewardIcon(slot->reward));
        slot->count->setInt(amount);
        slot->panel->setVisible(true);
        ++slot;
    }
}

void PanelBoxResult::handOver()
{
    using GAIN = PanelTotalSummary::GAIN;
    std::array<PanelTotalSummary::Gain, 4> gains;
    for (Slot& slot : m_slots) {
        const auto [type, id, amount] = slot.reward;
        if (amount == 0)
            continue;
        slot.counter.play(amount, 0);
        const GAIN gain = type == RewardType::Coins  ? GAIN::COINS
                          : type == RewardType::Cash ? GAIN::CASH
                                                     : GAIN::BOOSTS;
        // Indexed by kind of gain, not by slot. The icon goes along with the amount it belongs to.
        gains[static_cast<size_t>(gain)] = {gains[static_cast<size_t>(gain)].amount + amount, slot.icon};
    }
    m_totals->addSummary(gains);
}
