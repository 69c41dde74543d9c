/*
 * Runs a room where the first of four cards plays for a pool shared by all players, while the
 * others win by the default patterns. `CardRules` follows the seat through its round and calls
 * back into `JackpotRoom` for the price, the boxes and the pool. Started rounds raise the pool's
 * growth and `awardPool` resets it. Boxes and pool are paid the moment they are won; tickets are
 * kept in the player's own state.
 */
#include "server/rooms/JackpotRoom.h"

#include "protocol/JackpotMessages.h"
#include "server/bingo/Bingo.h"

namespace server {
namespace {

constexpr int32_t kCardsPerRound = 4;
constexpr int32_t kJackpotCard = 0;
constexpr size_t kWinnersListed = 12;

}  // namespace

class JackpotRoom::CardRules final : public RoomRules {
public:
    explicit CardRules(JackpotRoom& feature) : m_feature(feature) {}

    // The jackpot card takes daubs only in its first `kSide` cells, the row that `isBingo` asks
    // for, so each daub that earns a box also brings the jackpot nearer.
    bool mayDaub(int32_t index, int32_t cell) const override { return index != kJackpotCard || cell < Card::kSide; }

    bool isBingo(const Card& card, int32_t index) const override
    {
        return index == kJackpotCard ? card.coversRow(0) : RoomRules::isBingo(card, index);
    }

    std::optional<Reward> charge(Seat& seat, int32_t cards) override
    {
        if (cards == kCardsPerRound)
            return m_feature.charge(seat.player());
        seat.player().drop("the jackpot room sells four cards at a time");
        return std::nullopt;
    }

    void onCardsBought(Seat& seat) override { sendTickets(seat.player()); }

    // Repeats the boxes and the jackpot already won in this round without paying them again. In a
    // fresh round the record is empty and only the default announcement goes out.
    void announceRound(Seat& seat) override
    {
        RoomRules::announceRound(seat);
        const Won& won = wonBy(seat);
        for (const Reward& box : won.boxes)
            seat.player().send(MsgJackpotMarkReward::of(box.toWire()));
        if (won.jackpot)
            seat.player().send(MsgJackpotReward::of(0, *won.jackpot));
    }

    void onDaubed(Seat& seat, const _ST_CARD_POS& position) override
    {
        if (position.card != kJackpotCard)
            return;
        const Reward box = m_feature.world().random().pick(m_feature.m_settings.boxes);
        wonBy(seat).boxes.push_back(box);
        seat.player().send(MsgJackpotMarkReward::of(box.toWire()));
        seat.player().pay(box);
    }

    void onBingo(Seat& seat, int32_t index) override
    {
        if (index != kJackpotCard)
            return;
        const int32_t cash = m_feature.awardPool(seat.player());
        wonBy(seat).jackpot = cash;
        seat.player().send(MsgJackpotReward::of(0, cash));
    }

    // Otherwise the next round's announcement would repeat this round's winnings.
    void onRoundEnding(Seat& seat) override { m_won.erase(seat.player().id()); }

private:
    /// It is paid at once, and kept only to tell a client that has restarted.
    struct Won {
        std::vector<Reward> boxes;
        std::optional<int32_t> jackpot;
    };

    // Makes an empty record the first time a player is looked up, so callers need no check of
    // their own.
    Won& wonBy(const Seat& seat) { return m_won[seat.player().id()]; }

    JackpotRoom& m_feature;
    std::map<int64_t, Won> m_won;
};

JackpotRoom::JackpotRoom(World& world) : Feature(world), m_settings(world.rules().read<Settings>("jackpotRoom"))
{
    world.rules().require(m_settings.tickets > 0 && !m_settings.boxes.empty(),
                          "jackpotRoom needs a price in tickets, and boxes");
    // The rules hold a reference to this feature, so it must outlive them.
    world.feature<Bingo>().setRules(RoomType::Jackpot, [this] { return std::make_unique<CardRules>(*this); });
    handle(&JackpotRoom::onQuery);
    observe(&JackpotRoom::onItemGranted);
    observe(&JackpotRoom::onRoundStarted);
}

void JackpotRoom::sendTickets(Player& player)
{
    player.send(MsgJackpotState::of(player.state<JackpotTickets>().count));
}

// Takes the price wholly in tickets or wholly in cash, never a mix: at a price of 5 tickets, a
// player with 4 keeps them and pays cash. Returns what was taken, or nothing when the cash cannot
// be charged. The client learns its new ticket count from `onCardsBought`.
std::optional<Reward> JackpotRoom::charge(Player& player) const
{
    if (player.state<JackpotTickets>().count >= m_settings.tickets) {
        player.edit<JackpotTickets>().count -= m_settings.tickets;
        return Reward{RewardType::JackpotTicket, 0, m_settings.tickets};
    }
    const Reward price = Reward::cash(m_settings.cash);
    return player.charge(price) ? std::optional(price) : std::nullopt;
}

int32_t JackpotRoom::awardPool(Player& player)
{
    // Read first, so that the winner gets the pool as it stood before its growth goes back to 0.
    const int32_t cash = pool();
    JackpotPool& shared = world().edit<JackpotPool>();
    shared.growth = 0;
    // Newest first: with 12 winners listed, this one makes 13 and the oldest falls off.
    shared.winners.push_front({player.name(), cash});
    if (shared.winners.size() > kWinnersListed)
        shared.winners.pop_back();
    player.pay(Reward::cash(cash));
    return cash;
}

void JackpotRoom::onQuery(Player& player, const MsgJackpotQuery&)
{
    MsgJackpotConfig config;
    config.pool = pool();
    config.tickets = player.state<JackpotTickets>().count;
    config.cashNeeded = m_settings.cash;
    config.ticketsNeeded = m_settings.tickets;
    for (const JackpotPool::Winner& winner : world().state<JackpotPool>().winners)
        config.winners.push_back({0, 0, winner.cash, winner.name});
    // As in the rooms, bots fill the places that people have not taken.
    for (const Bot& bot : world().bots()) {
        // With 3 winners listed, at most 9 bots follow. The sum shown for a bot comes from its
        // level: a seed of 1000 and a growth of 10 give 1050 at level 5.
        if (config.winners.size() < kWinnersListed)
            config.winners.push_back({0, 0, m_settings.seed + bot.level * m_settings.growthPerRound, bot.name});
    }
    player.send(config);
}

void JackpotRoom::onItemGranted(const ItemGranted& event)
{
    if (event.reward.type != RewardType::JackpotTicket)
        return;
    event.player.edit<JackpotTickets>().count += static_cast<int32_t>(event.reward.count);
    sendTickets(event.player);
}

// Not at the purchase, which can still be refunded.
void JackpotRoom::onRoundStarted(const RoundStarted& event)
{
    // The step is the same whether the round was paid for in tickets or in cash.
    if (world().feature<Lobby>().findRoom(event.roomId)->type == RoomType::Jackpot)
        world().edit<JackpotPool>().growth += m_settings.growthPerRound;
}

}  // namespace server
