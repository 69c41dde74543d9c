/*
 * Keeps each player's star membership as an end time in StarRecord; being a member simply means
 * that this time lies ahead. Login reports the time left and the free star and, to non-members,
 * may add a promotion. A collected free star goes through extend like other added time, and
 * onPayOutDue raises the coins of a member's bingo winnings within the event itself.
 */
#include "server/economy/Membership.h"

#include "protocol/StarMessages.h"
#include "server/bingo/BingoEvents.h"
#include "server/bingo/Seat.h"
#include "server/economy/TaskProgress.h"
#include "server/features/Role.h"

#include <algorithm>

namespace server {
namespace {

constexpr int32_t kSecondsPerHour = 3600;

struct StarRecord {
    static constexpr std::string_view kKey = "membership";

    int64_t endsAt = 0;  ///< Unix time.
    int32_t nextFreeDay = 0;
    int32_t promotedDay = 0;

    void fields(auto& io) { io("endsAt", endsAt)("nextFreeDay", nextFreeDay)("promotedDay", promotedDay); }
};

}  // namespace

Membership::Membership(World& world) : Feature(world), m_settings(world.rules().read<Settings>("membership"))
{
    world.rules().require(m_settings.freeEveryDays >= 1, "membership.freeEveryDays must be at least 1");
    handle(&Membership::onCollectFreeStar);
    observe(&Membership::onPayOutDue);
}

void Membership::onLogin(Player& player)
{
    const auto seconds = static_cast<int32_t>(std::min<int64_t>(secondsLeft(player), INT32_MAX));
    player.send(MsgVipInfo::of(seconds, seconds > 0 && seconds < m_settings.warningHours * kSecondsPerHour));
    sendFreeStar(player);
    promote(player);
}

int64_t Membership::secondsLeft(const Player& player) const
{
    return std::max<int64_t>(player.state<StarRecord>().endsAt - world().unixTime(), 0);
}

void Membership::extend(Player& player, int32_t hours)
{
    // A lapsed membership counts as 0 seconds left, so 24 hours added two days after the end still
    // last 24 hours from now.
    const int64_t seconds = secondsLeft(player) + int64_t{hours} * kSecondsPerHour;
    player.edit<StarRecord>().endsAt = world().unixTime() + seconds;
    player.send(MsgVipBuyTimeNotify::of(hours));
    world().publish(TaskProgress{player, TaskType::JoinStar});
}

bool Membership::freeStarWaits(const Player& player) const
{
    return m_settings.freeHours > 0 && world().today() >= player.state<StarRecord>().nextFreeDay;
}

void Membership::sendFreeStar(Player& player) const
{
    player.send(MsgPresentVipNotiy::of(!freeStarWaits(player), m_settings.freeHours * kSecondsPerHour));
}

void Membership::promote(Player& player)
{
    if (isMember(player) || player.state<Attendance>().days < m_settings.promoteFromDay)
        return;
    // Records today and compares the day that stood there before, so the promotion goes out at
    // most once a day.
    if (std::exchange(player.edit<StarRecord>().promotedDay, world().today()) != world().today())
        player.send(MsgPresentVipPromotion{});
}

void Membership::onCollectFreeStar(Player& player, const MsgPresentVipTimeReceive&)
{
    if (!freeStarWaits(player))
        return sendFreeStar(player);
    // Set before sendFreeStar, which would otherwise still report the star as waiting. With
    // freeEveryDays at 7, a star taken on day 100 returns on day 107.
    player.edit<StarRecord>().nextFreeDay = world().today() + m_settings.freeEveryDays;
    sendFreeStar(player);
    extend(player, m_settings.freeHours);
}

void Membership::onPayOutDue(const PayOutDue& event)
{
    // Multiplying before dividing keeps small gains: 255 coins at 10 percent bring 25 more.
    if (isMember(event.seat.player()))
        event.winnings.coins += event.winnings.coins * m_settings.bingoCoinsPercent / 100;
}

}  // namespace server
