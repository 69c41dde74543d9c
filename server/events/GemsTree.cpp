/*
 * Runs a wheel that players pay cash to spin, and a ticker of recent winners that all players
 * share. daysLeft decides whether it is open, for spins and bots' wins alike. Both end in
 * announce, which keeps the latest winners and tells everybody online; a player who logs in gets
 * the whole list.
 */
#include "server/events/GemsTree.h"

#include "server/GameEvents.h"
#include "server/economy/TaskProgress.h"

#include <utility>

namespace server {
namespace {

constexpr size_t kWinnersKept = 7;
constexpr size_t kWinnersAtStart = 5;
constexpr uint32_t kRefused = 1;

}  // namespace

GemsTree::GemsTree(World& world)
    : Feature(world),
      m_settings(world.rules().read<Settings>("gemsTree")),
      m_botLuck(static_cast<uint64_t>(world.unixTime())),
      m_today(world.today()),
      m_nextBotWin(world.seconds() + m_settings.botSeconds)
{
    handle(&GemsTree::onSpin);
    observe(&GemsTree::onLevelReached);
    // Fills the ticker before anybody has spun; while the tree is closed this adds nobody.
    for (size_t count = 0; count < kWinnersAtStart; ++count)
        letBotWin();
}

int32_t GemsTree::daysLeft() const
{
    // Guards the modulo below, and keeps the wheel from being spun without cards.
    if (m_settings.seasonDays < 1 || m_settings.cards.empty())
        return 0;
    // With seasons of 7 days, 3 of them open, day 9 is 9 % 7 = 2 and leaves 1; day 10 leaves 0.
    return std::max(m_settings.openDays - world().today() % m_settings.seasonDays, 0);
}

void GemsTree::onLogin(Player& player)
{
    sendConfig(player);
    MsgPointTreeReward2 ticker;
    ticker.kind = MsgPointTreeReward2::Kind::Replace;
    ticker.winners = m_winners;
    player.send(ticker);
}

void GemsTree::onTick()
{
    if (std::exchange(m_today, world().today()) != world().today()) {
        for (Player* player : world().onlinePlayers())
            sendConfig(*player);
    }
    if (m_settings.botSeconds > 0 && world().seconds() >= m_nextBotWin) {
        // Counted from now, not from when it was due, so a late tick brings one win and not a
        // burst.
        m_nextBotWin = world().seconds() + m_settings.botSeconds;
        letBotWin();
    }
}

void GemsTree::sendConfig(Player& player) const
{
    MsgPointTreeConfig config;
    config.daysLeft = daysLeft();
    config.spinCost = m_settings.spinCost;
    config.threshold = m_settings.unlockLevel;
    config.progress = player.level();
    // Cards are numbered from 1 here and in onSpin's answer.
    for (int32_t number = 1; const WheelPrize& card : m_settings.cards)
        config.cards[number++] = card.cash;
    player.send(config);
}

void GemsTree::letBotWin()
{
    if (daysLeft() == 0 || world().bots().empty())
        return;
    const Bot& bot = m_botLuck.pick(world().bots());
    announce({static_cast<uint64_t>(bot.id), m_settings.cards[spinWheel(m_botLuck, m_settings.cards)].cash, bot.name});
}

void GemsTree::announce(const Winner& winner)
{
    m_winners.push_back(winner);
    if (m_winners.size() > kWinnersKept)
        m_winners.erase(m_winners.begin());

    MsgPointTreeReward2 news;
    news.kind = MsgPointTreeReward2::Kind::Add;
    news.winners = {winner};
    for (Player* player : world().onlinePlayers())
        player->send(news);
}

void GemsTree::onLevelReached(const LevelReached& event)
{
    if (event.level == m_settings.unlockLevel)
        sendConfig(event.player);
}

void GemsTree::onSpin(Player& player, const MsgPointTreeReq&)
{
    // The charge comes last, so a spin refused for the season or the level costs nothing.
    if (daysLeft() == 0 || player.level() < m_settings.unlockLevel ||
        !player.charge(Reward::cash(m_settings.spinCost))) {
        player.send(MsgPointTreeAck::of(kRefused, 0, 0));
        return;
    }
    // The argument of value_or is evaluated regardless, so the wheel is spun even when a stacked
    // stop replaces its result.
    const size_t index = takeStacked(m_stacked).value_or(spinWheel(world().random(), m_settings.cards));
    const int32_t prize = m_settings.cards[index].cash;
    player.send(MsgPointTreeAck::of(0u, static_cast<int32_t>(index + 1), prize));
    player.pay(Reward::cash(prize));

    // The name in the request is the client's to make up, and everybody would read it.
    announce({static_cast<uint64_t>(player.id()), prize, player.name()});
    world().publish(TaskProgress{player, TaskType::SpinGemsTree});
}

}  // namespace server
