/*
 * Follows gathered items from their drop in a round to their exchange for rewards. The round comes
 * first because its daubs cause the drops; the exchange page is then opened directly. The number
 * of rows on that page shows which groups are still open: one closes when its exchanges are used
 * up, another when its time ends.
 */
#include "EventScenario.h"
#include "game/modules/game_events/exchange/PanelCommonExchangeGroup.h"
#include "server/events/Gathering.h"

using namespace testing;

namespace {

using GatheringScenario = EventScenario;

TEST_F(GatheringScenario, ItemsFromARoundBuyRewardsUntilTheGroupEnds)
{
    // A chance of 1 makes the drops certain, and two exchanges are enough to use up the first
    // group.
    setRules(R"({"gathering": {"drops": {"chance": 1, "rooms": {"2": [], "3": []}},
                               "groups": {"1": {"times": 2}, "2": {"openHours": 13}}}})");
    sitDown(kClassicRoom, 1);
    daub(0, 0, 0);
    daub(0, 1, 3);
    letMessagesArrive();
    EXPECT_THAT(server().sent<MsgGatherItemDrop>().back(),
                AllOf(Field(&MsgGatherItemDrop::row, 1), Field(&MsgGatherItemDrop::column, 3)));
    runFor(0.3);
    screenshot("events-item-drop");
    endRound();
    collectRewards();

    openPage(EventMode::EXCHANGE);
    const auto rows = [&] { return player.windows<PanelCommonExchangeGroup>().size(); };
    ASSERT_EQ(rows(), 4u);
    EXPECT_EQ(player.reads("m_ExchangeTemplate/m_LblCount"), "2");
    EXPECT_FALSE(player.waitForWindow("m_BtnExchange").isEnable());
    server().feature<server::Gathering>().give(server().player(), 2, 2);
    letMessagesArrive();
    EXPECT_EQ(player.reads(tabOf(EventMode::EXCHANGE) + "/m_LblCount"), "1");
    screenshot("events-exchange");

    // Replaces one answer with a refusal. It must not use up an exchange: after the next, real
    // one, 1 of 2 is still left.
    server().answerNext<MsgGatherRewardReq>(MsgGatherRewardAck::of(4u, 1, 0, RewardType::None, 0, 0));
    player.tap("m_BtnExchange");
    player.waitToSee("the group is out of time");
    player.tap("m_BtnOk");
    player.waitForNoDialog();

    const int64_t coins = server().player().coins();
    player.tap("m_BtnExchange");
    player.waitForWindow("m_PanelRewardShow");
    EXPECT_EQ(player.reads("m_LblLeftExchangeTimes"), "1");
    player.tap("m_BtnExchange");
    letMessagesArrive();
    EXPECT_EQ(rows(), 3u);
    // Both successful exchanges together bring the 1200 coins; the refused one adds nothing.
    EXPECT_EQ(HandlerRole::getInstance().getCoins(), coins + 1200);

    player.tap("m_ExchangeTemplate");
    player.waitToSee("Strawberry");
    EXPECT_FALSE(player.seesWindow("m_BtnBuyDirectly"));
    player.pressBack();
    player.waitForNoDialog();

    // The first group has already left the list, so this timeout takes it from three rows to two.
    skipTime(3600);
    waitFor("the second group to time out", [&] { return rows() == 2; });
}

}  // namespace
