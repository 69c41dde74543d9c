#pragma once

#include "protocol/RoomType.h"
#include "server/Feature.h"

#include <map>
#include <vector>

struct MsgRoomPlayNumREQ;

namespace server {

struct LevelReached;

/// A bingo room as the lobby lists it.
struct RoomListing {
    struct Range {
        int32_t min = 0;
        int32_t max = 0;

        void fields(auto& io) { io("min", min)("max", max); }
    };

    int32_t id = 0;
    int32_t theme = 1;
    RoomType type = RoomType::Normal;
    int32_t unlockLevel = 1;
    int32_t miniGame = 1;
    int32_t collection = 0;
    int32_t maxCards = 4;
    bool boosts = true;
    Range coins;  ///< What a bingo pays, from the last rank to the first.
    Range cash;
    int32_t experience = 0;
    int32_t players = 0;  ///< Shown until the room's feature reports a count.

    void fields(auto& io)
    {
        io("id", id)("theme", theme)("type", type)("unlockLevel", unlockLevel)("miniGame", miniGame);
        io("collection", collection)("maxCards", maxCards)("boosts", boosts)("coins", coins)("cash", cash);
        io("experience", experience)("players", players);
    }
};

/// The parts of the game that open at a level, numbered as the client knows them.
enum class Unlockable : uint8_t { AutoSpin = 1, SpecialRooms = 6, Slots = 7 };

/// The list of rooms, and what a player's level has unlocked.
class Lobby final : public Feature {
public:
    explicit Lobby(World& world);

    void onLogin(Player& player) override;

    const std::vector<RoomListing>& rooms() const { return m_settings.rooms; }
    /// Null for an id that is not listed.
    const RoomListing* findRoom(int32_t roomId) const;
    void setPlayerCount(int32_t roomId, int32_t players);

    static bool isUnlocked(const Player& player, const RoomListing& room) { return player.level() >= room.unlockLevel; }
    bool isUnlocked(const Player& player, Unlockable what) const;

private:
    struct Settings {
        std::vector<RoomListing> rooms;
        std::map<int32_t, int32_t> unlockLevels;  ///< By `Unlockable`.

        void fields(auto& io) { io("rooms", rooms)("unlockLevels", unlockLevels); }
    };

    void sendRooms(Player& player) const;
    void sendUnlocks(Player& player) const;

    void onLevelReached(const LevelReached& event);
    void onPlayerCountRequest(Player& player, const MsgRoomPlayNumREQ& request);

    Settings m_settings;
};

}  // namespace server
