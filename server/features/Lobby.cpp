/*
 * Serves the configured room list and decides what each player's level opens. Login sends the
 * feature unlocks and then the rooms, each judged against the player's level at that moment. Later
 * level events send only what has just opened, and player counts are sent on request. The counts
 * live in the settings held in memory, shared by all players, so an update shows in the next list
 * or answer.
 */
#include "server/features/Lobby.h"

#include "base/Format.h"
#include "protocol/LobbyMessages.h"
#include "protocol/NoticeMessages.h"
#include "server/GameEvents.h"

namespace server {
namespace {

// The upper limit that the constructor sets on a room's card options.
constexpr int32_t kMostCards = 8;

}  // namespace

Lobby::Lobby(World& world) : Feature(world), m_settings(world.rules().read<Settings>("lobby"))
{
    for (const RoomListing& room : rooms()) {
        // The search returns the first room with this id, so a second one with the same id has
        // another address and fails the check.
        world.rules().require(findRoom(room.id) == &room, strformat("lobby.rooms lists room %d twice", room.id));
        world.rules().require(room.maxCards >= 1 && room.maxCards <= kMostCards,
                              strformat("room %d must offer 1 to %d cards", room.id, kMostCards));
    }
    observe(&Lobby::onLevelReached);
    handle(&Lobby::onPlayerCountRequest);
}

void Lobby::onLogin(Player& player)
{
    sendUnlocks(player);
    sendRooms(player);
}

const RoomListing* Lobby::findRoom(int32_t roomId) const
{
    const auto found = std::ranges::find(rooms(), roomId, &RoomListing::id);
    return found != rooms().end() ? &*found : nullptr;
}

void Lobby::setPlayerCount(int32_t roomId, int32_t players)
{
    // An id that is not listed is ignored. Nothing is sent here; clients see the new count when
    // they next get the list or ask.
    if (const auto room = std::ranges::find(m_settings.rooms, roomId, &RoomListing::id); room != m_settings.rooms.end())
        room->players = players;
}

bool Lobby::isUnlocked(const Player& player, Unlockable what) const
{
    const auto found = m_settings.unlockLevels.find(static_cast<int32_t>(what));
    // A feature without an entry in the rules stays locked at every level.
    return found != m_settings.unlockLevels.end() && player.level() >= found->second;
}

void Lobby::sendRooms(Player& player) const
{
    MsgRoomInfo list;
    for (const RoomListing& room : rooms()) {
        // The flags join two bits, the second of them negative: a locked room that allows boosts
        // has 0, and an unlocked one without boosts has both.
        list.rooms.push_back({
            .roomId = room.id,
            .themeResId = room.theme,
            .miniGameId = room.miniGame,
            .unlockLevel = room.unlockLevel,
            .playerNum = room.players,
            .coinRewardMin = room.coins.min,
            .coinRewardMax = room.coins.max,
            .cashRewardMin = room.cash.min,
            .cashRewardMax = room.cash.max,
            .expReward = room.experience,
            .maxCardOptions = room.maxCards,
            .flags =
                (isUnlocked(player, room) ? MsgRoomInfo::kUnlocked : 0) | (room.boosts ? 0 : MsgRoomInfo::kNoBoosts),
            .roomStyle = room.type,
            .collectId = room.collection,
        });
    }
    player.send(list);
}

void Lobby::sendUnlocks(Player& player) const
{
    MsgSlotUnlockInfoUp unlocks;
    // Sends every entry, open or not, with the level it needs.
    for (const auto& [what, level] : m_settings.unlockLevels)
        unlocks.features.push_back({static_cast<uint8_t>(what), player.level() >= level, level});
    player.send(unlocks);
}

void Lobby::onLevelReached(const LevelReached& event)
{
    for (const RoomListing& room : rooms()) {
        // Equality is enough because the event comes once for each level gained: a rise from 3 to
        // 6 brings 4, 5 and 6, so a room opening at 5 is announced once. Testing for "at least"
        // would announce it again at each later level.
        if (room.unlockLevel == event.level)
            event.player.send(MsgUnlockUpdate::of(0, 0, 1, room.id));
    }
    // The message carries the whole table, so it is sent once even if several features open at
    // this level.
    if (std::ranges::any_of(m_settings.unlockLevels, [&](const auto& entry) { return entry.second == event.level; }))
        sendUnlocks(event.player);
}

// Ids travel as one byte, so the client can take a count only for a room below 256.
void Lobby::onPlayerCountRequest(Player& player, const MsgRoomPlayNumREQ& request)
{
    MsgRoomPlayNumACK answer;
    for (const uint8_t roomId : request.roomIds) {
        // Unlisted ids are left out, so the answer can be shorter than the request and each count
        // carries its room's id.
        if (const RoomListing* room = findRoom(roomId))
            answer.counts.push_back({roomId, static_cast<uint16_t>(room->players)});
    }
    player.send(answer);
}

}  // namespace server
