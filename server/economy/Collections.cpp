#include "server/economy/Collections.h"

#include "base/Lookup.h"
#include "protocol/CollectionMessages.h"
#include "server/bingo/BingoEvents.h"
#include "server/events/LoginReward.h"
#include "server/features/Lobby.h"

#include <ranges>

namespace server {
namespace {

constexpr size_t kMostItemsInSet = 6;
constexpr uint8_t kAdd = 1;
constexpr uint8_t kRefused = 0;
constexpr uint8_t kCollected = 1;

struct Album {
    static constexpr std::string_view kKey = "collections";

    struct Progress {
        uint32_t setsClaimed = 0;
        int32_t lastClaimDay = 0;
        int32_t bingos = 0;

        void fields(auto& io) { io("setsClaimed", setsClaimed)("lastClaimDay", lastClaimDay)("bingos", bingos); }
    };

    std::map<int32_t, uint8_t> items;
    std::map<int32_t, Progress> collections;

    void fields(auto& io) { io("items", items)("collections", collections); }
};

std::vector<int32_t> missingOf(const std::vector<int32_t>& items, const Player& player)
{
    std::vector<int32_t> missing = items;
    std::erase_if(missing, [&](int32_t item) { return player.state<Album>().items.contains(item); });
    return missing;
}

}  // namespace

Collections::Collections(World& world)
    : Feature(world), m_settings(world.rules().read<Settings>("collections")), m_today(world.today())
{
    const auto fitsACard = [](const Set& set) { return !set.items.empty() && set.items.size() <= kMostItemsInSet; };
    for (const std::vector<Set>& sets : m_settings.sets | std::views::values) {
        world.rules().require(!sets.empty() && std::ranges::all_of(sets, fitsACard),
                              "collections.sets must give each room sets of one to six items");
    }
    observe(&Collections::onBingo);
    observe(&Collections::onPickPrizeDrawn);
    observe(&Collections::onItemGranted);
    observe(&Collections::onLoginRewardCounted);
    handle(&Collections::onClaim);
}

void Collections::onLogin(Player& player)
{
    MsgCollectionData owned;
    for (const auto& [item, count] : player.state<Album>().items)
        owned.pieces.push_back({static_cast<int16_t>(item), count});
    player.send(owned);
    sendSets(player);
}

void Collections::onTick()
{
    if (std::exchange(m_today, world().today()) == world().today())
        return;
    for (Player* player : world().onlinePlayers())
        sendSets(*player);
}

Collections::Standing Collections::standing(const Player& player, int32_t collectionId) const
{
    const std::vector<Set>& sets = m_settings.sets.at(collectionId);
    const Album::Progress& progress = valueOrEmpty(player.state<Album>().collections, collectionId);
    const size_t done = std::min<size_t>(progress.setsClaimed, sets.size());
    const bool resting = done == sets.size() || (done > 0 && progress.lastClaimDay == world().today());
    const size_t index = resting ? done - 1 : done;
    return {sets[index], index, resting};
}

/// 0 for a room that has no sets.
int32_t Collections::collectionOfRoom(int32_t roomId) const
{
    const RoomListing* room = world().feature<Lobby>().findRoom(roomId);
    return room && m_settings.sets.contains(room->collection) ? room->collection : 0;
}

/// That of some room which the player may enter; 0 when none has one.
int32_t Collections::anyOpenCollection(const Player& player) const
{
    std::vector<int32_t> open;
    for (const RoomListing& room : world().feature<Lobby>().rooms()) {
        if (Lobby::isUnlocked(player, room) && m_settings.sets.contains(room.collection))
            open.push_back(room.collection);
    }
    return open.empty() ? 0 : world().random().pick(open);
}

/// 0 for collection 0.
int32_t Collections::drawItem(const Player& player, int32_t collectionId) const
{
    if (collectionId == 0)
        return 0;
    const std::vector<int32_t>& items = standing(player, collectionId).set.items;
    const std::vector<int32_t> missing = missingOf(items, player);
    Random& random = world().random();
    return random.pick(!missing.empty() && random.chance(m_settings.missingItemPercent / 100.0) ? missing : items);
}

void Collections::sendSets(Player& player) const
{
    MsgCollectionInfo info;
    MsgCollectionRewardInfo prizes;
    for (const auto& [id, sets] : m_settings.sets) {
        const auto [set, index, claimed] = standing(player, id);
        info.sets.push_back({claimed, id, static_cast<uint8_t>(index + 1), static_cast<uint8_t>(sets.size()),
                             set.dailyGems, set.items});
        auto& lines = prizes.rewards[id];
        for (const auto& [kind, amount] : set.prize.shares())
            lines.push_back({static_cast<uint8_t>(kind), amount, kind == Prize::Kind::Boosts ? set.prize.boostId : 0});
    }
    // The client takes its first list of prizes in silence, so they must be there when the cards are made.
    player.send(prizes);
    player.send(info);
}

void Collections::onBingo(const BingoWon& event)
{
    const int32_t id = collectionOfRoom(event.roomId);
    if (id == 0 || m_settings.bingosPerItem <= 0)
        return;
    if (++event.player.edit<Album>().collections[id].bingos % m_settings.bingosPerItem == 0)
        event.player.pay(Reward{RewardType::CollectionPiece, drawItem(event.player, id), 1});
}

void Collections::onPickPrizeDrawn(const PickPrizeDrawn& event)
{
    if (event.prize.type == RewardType::CollectionPiece && event.prize.id == 0)
        event.prize.id = drawItem(event.player, collectionOfRoom(event.roomId));
}

void Collections::onItemGranted(const ItemGranted& event)
{
    const auto& [player, reward] = event;
    if (reward.type != RewardType::CollectionPiece)
        return;
    const int32_t item = reward.id != 0 ? reward.id : drawItem(player, anyOpenCollection(player));
    if (item == 0)
        return;
    uint8_t& count = player.edit<Album>().items[item];
    const auto added = static_cast<uint8_t>(std::min<int64_t>(reward.count, UINT8_MAX - count));
    count += added;
    player.send(MsgCollectionUpdate::of(kAdd, static_cast<int16_t>(item), added));
}

void Collections::onLoginRewardCounted(const LoginRewardCounted& event)
{
    for (const auto& [id, progress] : event.player.state<Album>().collections) {
        for (const Set& set : valueOrEmpty(m_settings.sets, id) | std::views::take(progress.setsClaimed))
            event.collectionCash += set.dailyGems;
    }
}

void Collections::onClaim(Player& player, const MsgCollectionRewardReq& request)
{
    const int32_t id = request.collectionId;
    if (!m_settings.sets.contains(id))
        return player.send(MsgCollectionRewardAck::of(kRefused, id));
    const auto [set, index, claimed] = standing(player, id);
    if (claimed || !missingOf(set.items, player).empty())
        return player.send(MsgCollectionRewardAck::of(kRefused, id));

    Album::Progress& progress = player.edit<Album>().collections[id];
    ++progress.setsClaimed;
    progress.lastClaimDay = world().today();
    player.send(MsgCollectionRewardAck::of(kCollected, id));
    sendSets(player);
    set.prize.payTo(player, world());
    world().feature<LoginReward>().sendInfo(player);
}

}  // namespace server
