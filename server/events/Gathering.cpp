/*
 * Drops items as players daub bingo cells, and exchanges sets of them for rewards while an offer
 * is open. Seasons follow from the clock alone, and uses are stored with the start of their
 * season, so nothing needs resetting when a new one begins. judge decides whether an exchange may
 * go ahead: sendGroups asks it which offers to show, and onExchange asks it before taking items
 * and paying.
 */
#include "server/events/Gathering.h"

#include "base/Lookup.h"
#include "server/GameEvents.h"

namespace server {
namespace {

constexpr int64_t kSecondsPerHour = 3600;

// The verdicts of judge, sent to the client unchanged as the result of an exchange.
constexpr uint32_t kExchanged = 0;
constexpr uint32_t kItemsMissing = 2;
constexpr uint32_t kUsedUp = 3;
constexpr uint32_t kOutOfTime = 4;

struct GatheringState {
    static constexpr std::string_view kKey = "gathering";

    struct Use {
        int64_t season = 0;  ///< When it began.
        int32_t times = 0;

        void fields(auto& io) { io("season", season)("times", times); }
    };

    std::map<int32_t, int32_t> items;
    std::map<int32_t, Use> uses;  ///< By group.

    void fields(auto& io) { io("items", items)("uses", uses); }
};

}  // namespace

Gathering::Gathering(World& world) : Feature(world), m_settings(world.rules().read<Settings>("gathering"))
{
    handle(&Gathering::onQuery);
    handle(&Gathering::onExchange);
    observe(&Gathering::onCellDaubed);
}

void Gathering::onLogin(Player& player)
{
    sendGroups(player);
    sendItems(player);
}

void Gathering::give(Player& player, int32_t itemId, int32_t count)
{
    player.edit<GatheringState>().items[itemId] += count;
    MsgGatherItems message;
    // Marks the count as an increase; sendItems sends totals.
    message.add = 1;
    message.items = {{itemId, count}};
    player.send(message);
}

int64_t Gathering::seasonStart(const Group& group) const
{
    // Rounds the time down to a whole number of seasons since the Unix epoch: with 24 hours,
    // 100000 becomes 86400. The minimum of 1 hour avoids a division by zero.
    return world().unixTime() - world().unixTime() % (std::max(group.seasonHours, 1) * kSecondsPerHour);
}

int32_t Gathering::secondsLeft(const Group& group) const
{
    // Zero or less once the offer has closed. At 100000, with 24-hour seasons open for 6, it is
    // 86400 + 21600 - 100000 = 8000.
    return static_cast<int32_t>(seasonStart(group) + group.openHours * kSecondsPerHour - world().unixTime());
}

int32_t Gathering::timesUsed(const Player& player, int32_t groupId, const Group& group) const
{
    const GatheringState::Use& use = valueOrEmpty(player.state<GatheringState>().uses, groupId);
    // Uses from an earlier season count as none.
    return use.season == seasonStart(group) ? use.times : 0;
}

uint32_t Gathering::judge(const Player& player, int32_t groupId) const
{
    const Group* group = findValue(m_settings.groups, groupId);
    // A group that the rules do not have is answered like a closed one.
    if (!group || secondsLeft(*group) <= 0)
        return kOutOfTime;
    if (timesUsed(player, groupId, *group) >= group->times)
        return kUsedUp;
    const bool gathered = std::ranges::all_of(group->items, [&](int32_t item) {
        // An item listed twice must be held twice, because onExchange takes one for each entry.
        return valueOrEmpty(player.state<GatheringState>().items, item) >= std::ranges::count(group->items, item);
    });
    return gathered ? kExchanged : kItemsMissing;
}

void Gathering::sendGroups(Player& player) const
{
    MsgGatherConfig config;
    config.dropRules = m_settings.drops.rooms;
    for (const auto& [groupId, group] : m_settings.groups) {
        // The client's badge would count a used-up group whose items the player has.
        if (const uint32_t verdict = judge(player, groupId); verdict == kOutOfTime || verdict == kUsedUp)
            continue;
        MsgGatherConfig::_ST_GROUP_INFO info{
            groupId, timesUsed(player, groupId, group), group.times, secondsLeft(group), group.reward.toWire(), {}};
        for (const int32_t item : group.items)
            info.itemsNeeded.push_back({item, 1});
        config.groups.push_back(std::move(info));
    }
    player.send(config);
}

/// Counts of 0 too: the client redraws only the items that it is told of.
void Gathering::sendItems(Player& player) const
{
    MsgGatherItems message;
    for (const auto& [itemId, count] : player.state<GatheringState>().items)
        message.items.push_back({itemId, count});
    player.send(message);
}

void Gathering::onExchange(Player& player, const MsgGatherRewardReq& request)
{
    MsgGatherRewardAck answer;
    answer.groupId = request.groupId;
    answer.result = judge(player, request.groupId);
    if (answer.result != kExchanged) {
        player.send(answer);
        return;
    }

    // judge has already found this group, so at() does not throw.
    const Group& group = m_settings.groups.at(request.groupId);
    answer.timesUsed = timesUsed(player, request.groupId, group) + 1;
    answer.reward = group.reward.toWire();
    GatheringState& state = player.edit<GatheringState>();
    state.uses[request.groupId] = {seasonStart(group), answer.timesUsed};
    // An item that runs out keeps its entry at 0, so sendItems still tells the client of it.
    for (const int32_t item : group.items)
        --state.items[item];

    player.send(answer);
    sendItems(player);
    player.pay(group.reward);
}

void Gathering::onCellDaubed(const CellDaubed& event)
{
    if (const auto item = m_settings.drops.roll(world().random(), event.roomId)) {
        event.player.send(MsgGatherItemDrop::of(*item, 0u, event.row, event.column, event.card));
        give(event.player, *item, 1);
    }
}

}  // namespace server
