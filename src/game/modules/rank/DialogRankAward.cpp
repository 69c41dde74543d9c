/*
 * Fills the reward dialog from the winnings that HandlerRank holds for one board. The label and
 * the reward cells are bound once, in onInitialized, and each setupUi refills them.
 */
#include "game/modules/rank/DialogRankAward.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/rank/HandlerRank.h"
#include "ui/widgets/Button.h"

namespace {

std::string boardName(int32_t serverType)
{
    static constexpr std::array kNames{"Daily Bingos",       "Weekly Bingos", "Daily Spent Coins",
                                       "Weekly Spent Coins", "Daily Exps",    "Weekly Exps"};
    // Server types count from 1, so 6 reads index 5, "Weekly Exps", while 0 and 7 give an empty
    // name instead of an index outside the array.
    if (serverType < 1 || serverType > std::ssize(kNames))
        return {};
    return locateGetTranslation(kNames[static_cast<size_t>(serverType - 1)]);
}

}  // namespace

bool DialogRankAward::onInitialized()
{
    m_LblTitle = requireChild<Label>("m_LblTitle");
    m_rewards.bind(*requireChild("m_PanelContent"));
    requireChild<Button>("m_BtnOk")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { close(); });
    return true;
}

void DialogRankAward::setupUi(int32_t serverType)
{
    if (!isInitialized())
        return;
    m_rewards.show(HandlerRank::getInstance().getSelfRankReward(serverType));
    m_LblTitle->setText(strformat(locateGetTranslation("%s Leaderboard Rewards"), boardName(serverType)));
}
