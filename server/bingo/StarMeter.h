#pragma once

#include "server/Feature.h"
#include "server/bingo/BingoEvents.h"

#include <map>

namespace server {

/// A player's bingos towards each room's bonus game.
struct BonusStars {
    static constexpr std::string_view kKey = "bonusStars";

    std::map<int32_t, int32_t> byRoom;
    int32_t gamesPlayed = 0;

    void fields(auto& io) { io("byRoom", byRoom)("gamesPlayed", gamesPlayed); }
};

/// Lights a star for each bingo. A full meter buys the room's bonus game.
class StarMeter final : public Feature {
public:
    /// The client's meter has this many.
    static constexpr int32_t kStarsNeeded = 6;

    explicit StarMeter(World& world);

    static int32_t stars(const Player& player, int32_t roomId);
    /// Tells the client.
    void addStars(Player& player, int32_t roomId, int32_t count);
    /// Takes a full meter's stars and tells the client. False, with none taken, when there are too few.
    [[nodiscard]] bool spend(Player& player, int32_t roomId);

private:
    bool hasBonusGame(int32_t roomId) const;
    void sendStars(Player& player, int32_t roomId) const;

    void onRoomEntered(const RoomEntered& event) { sendStars(event.player, event.roomId); }
    void onRoundOver(const RoundOver& event) { addStars(event.player, event.roomId, event.bingos); }
};

}  // namespace server
