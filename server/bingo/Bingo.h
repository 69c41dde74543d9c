#pragma once

#include "server/Feature.h"
#include "server/bingo/Room.h"

#include <list>
#include <map>
#include <set>

struct MsgBingo;
struct MsgBuyCard;
struct MsgEnterRoom;
struct MsgLeaveRoom;
struct MsgMarkNumber;
struct MsgStakeBetReq;
struct MsgTalk;

namespace server {

/// The rooms whose rules a player has been shown.
struct RoomsVisited {
    static constexpr std::string_view kKey = "roomsVisited";

    std::set<int32_t> ids;

    void fields(auto& io) { io("ids", ids); }
};

/// The bingo rooms. It seats players, and hands their requests to their seats.
///
/// Other features join in two ways: a type of room brings its `RoomRules`, and anything that rides on a round
/// observes the events of BingoEvents.h.
class Bingo final : public Feature {
public:
    explicit Bingo(World& world);

    void onLogin(Player& player) override;
    void onLogout(Player& player, LogoutReason reason) override;
    void onTick() override;

    /// For a feature's constructor. A type without rules of its own plays the classic game.
    void setRules(RoomType type, RoomRules::Factory factory) { m_factories[type] = std::move(factory); }

    /// The public room of a listed id.
    Room& room(int32_t roomId);
    /// Null for a player who is in no room.
    Seat* seatOf(const Player& player);
    /// Opens a private copy of a listed room for one round. Seat its players, reserve their cards and start the round
    /// at once: it closes as soon as it is empty.
    Room& openMatch(int32_t roomId, std::unique_ptr<RoomRules> rules);
    /// Takes the player out of whatever room they are in, telling their client nothing of it.
    void unseat(Player& player);

private:
    RoomSettings settingsOf(int32_t roomId) const;
    std::unique_ptr<RoomRules> makeRules(RoomType type) const;
    void refundLostRound(Player& player);

    void onEnter(Player& player, const MsgEnterRoom& request);
    void onLeave(Player& player, const MsgLeaveRoom& request);
    void onBuy(Player& player, const MsgBuyCard& request);
    void onBet(Player& player, const MsgStakeBetReq& request);
    void onDaub(Player& player, const MsgMarkNumber& request);
    void onClaim(Player& player, const MsgBingo& request);
    void onTalk(Player& player, const MsgTalk& line);

    std::map<int32_t, RoomSettings> m_settings;  ///< By room.
    std::map<RoomType, RoomRules::Factory> m_factories;
    std::list<Room> m_rooms;
};

}  // namespace server
