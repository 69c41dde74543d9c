/*
 * Keeps a count of stars for each player and room, fed by the bingos of finished rounds and spent
 * on bonus games. The counts live in the player's state. Adding and spending both end by sending
 * the new count, and entering a room sends the current one.
 */
#include "server/bingo/StarMeter.h"

#include "protocol/MiniGameMessages.h"
#include "server/features/Lobby.h"

namespace server {
namespace {

// Room ids must stay below this for keys to be unique: two games played and room 15 make 2015.
constexpr int32_t kRoomIdLimit = 1000;
// The count travels in one byte; without the cap, 256 would arrive as 0.
constexpr int32_t kMostStarsTold = 255;

}  // namespace

StarMeter::StarMeter(World& world) : Feature(world)
{
    observe(&StarMeter::onRoomEntered);
    observe(&StarMeter::onRoundOver);
}

int32_t StarMeter::stars(const Player& player, int32_t roomId)
{
    const auto& byRoom = player.state<BonusStars>().byRoom;
    const auto found = byRoom.find(roomId);
    return found != byRoom.end() ? found->second : 0;
}

void StarMeter::addStars(Player& player, int32_t roomId, int32_t count)
{
    // Rounds without a bingo arrive here with a count of 0.
    if (count <= 0 || !hasBonusGame(roomId))
        return;
    player.edit<BonusStars>().byRoom[roomId] += count;
    sendStars(player, roomId);
}

bool StarMeter::spend(Player& player, int32_t roomId)
{
    if (stars(player, roomId) < kStarsNeeded)
        return false;
    BonusStars& meter = player.edit<BonusStars>();
    // Surplus stars carry over: 8 become 2. The games count must rise before sendStars, which
    // builds the key from it.
    meter.byRoom[roomId] -= kStarsNeeded;
    ++meter.gamesPlayed;
    sendStars(player, roomId);
    return true;
}

bool StarMeter::hasBonusGame(int32_t roomId) const
{
    const RoomListing* room = world().feature<Lobby>().findRoom(roomId);
    return room && room->miniGame != 0 && room->type != RoomType::Duel;
}

void StarMeter::sendStars(Player& player, int32_t roomId) const
{
    // While the key stays the same the client holds new stars back for its summary; a new key shows them at once.
    const int32_t key = player.state<BonusStars>().gamesPlayed * kRoomIdLimit + roomId;
    const auto count = static_cast<uint8_t>(std::min(stars(player, roomId), kMostStarsTold));
    player.send(MsgMiniGameBingoTimes::of(key, count, hasBonusGame(roomId) ? kStarsNeeded : 0));
}

}  // namespace server
