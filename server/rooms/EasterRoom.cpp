/*
 * Turns bingos in the easter room into prizes that wait in a list on the player until they are
 * paid. `onPayOutDue` draws them into `UnopenedEggs`, and `onOpen` shows them to the client and
 * pays them. A login or the start of a round, in whatever room, pays those left over. All these
 * payments go through `payUnopened`, which empties the list as it pays, so that no prize is paid
 * twice.
 */
#include "server/rooms/EasterRoom.h"

#include "protocol/EasterMessages.h"
#include "server/bingo/Bingo.h"

#include <chrono>

namespace server {
namespace {

class EasterRules final : public RoomRules {
public:
    Card::Numbers dealCard(Random& random) const override { return dealFullCard(random, false); }
    bool winsUnasked() const override { return true; }

    bool isBingo(const Card& card, int32_t) const override
    {
        for (int32_t column = 0; column < Card::kSide; ++column) {
            if (card.coversColumn(column))
                return true;
        }
        return false;
    }
};

}  // namespace

EasterRoom::EasterRoom(World& world) : Feature(world), m_settings(world.rules().read<Settings>("easterRoom"))
{
    world.rules().require(!m_settings.prizes.empty(), "easterRoom.prizes is empty");
    world.feature<Bingo>().setRules(RoomType::Easter, [] { return std::make_unique<EasterRules>(); });
    observe(&EasterRoom::onRoundStarted);
    observe(&EasterRoom::onPayOutDue);
    handle(&EasterRoom::onOpen);
}

void EasterRoom::onLogin(Player& player)
{
    player.send(festival());
    payUnopened(player);
}

MsgEasterEggConfig EasterRoom::festival() const
{
    using namespace std::chrono;
    // `today` is taken as days since 1970-01-01: 59 gives the first of March 1970.
    const year_month_day date{sys_days{days{world().today()}}};
    const Day today{static_cast<int32_t>(unsigned{date.month()}), static_cast<int32_t>(unsigned{date.day()})};
    const Day& start = m_settings.festivalStart;
    const Day& end = m_settings.festivalEnd;

    MsgEasterEggConfig config;
    // Months are compared before days, and both ends count: from 3/20 to 4/20, the day 4/20 is
    // active and 4/21 is not.
    config.active = start <= today && today <= end;
    config.start = {int{date.year()}, start.month, start.day};
    config.end = {int{date.year()}, end.month, end.day};
    return config;
}

void EasterRoom::payUnopened(Player& player)
{
    if (!player.state<UnopenedEggs>().prizes.empty())
        player.pay(std::exchange(player.edit<UnopenedEggs>().prizes, {}));
}

void EasterRoom::onPayOutDue(const PayOutDue& event)
{
    if (event.seat.room().listing().type != RoomType::Easter)
        return;
    event.winnings.eggs = m_settings.eggsPerBingo * static_cast<int32_t>(event.seat.ranks().size());
    const int32_t factor = festival().active ? m_settings.festivalFactor : 1;
    for (int32_t egg = 0; egg < event.winnings.eggs; ++egg) {
        Reward prize = world().random().pick(m_settings.prizes);
        // The festival enlarges each prize, not the number of eggs: a count of 50 with a factor of
        // 2 is stored as 100, and stays so if the egg is opened after the festival.
        prize.count *= factor;
        event.seat.player().edit<UnopenedEggs>().prizes.push_back(prize);
    }
}

void EasterRoom::onOpen(Player& player, const MsgEasterEggRewardReq&)
{
    MsgEasterEggRewardAck answer;
    // Copied for the answer before `payUnopened` empties the list.
    std::ranges::transform(player.state<UnopenedEggs>().prizes, std::back_inserter(answer.rewards), &Reward::toWire);
    if (!answer.rewards.empty())
        answer.result = 0;
    player.send(answer);
    payUnopened(player);
}

}  // namespace server
