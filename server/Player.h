#pragma once

#include "server/Reward.h"
#include "server/store/RecordSet.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

class IMsg;

namespace server {

class Session;
class World;

/// What every feature knows of a player.
struct Profile {
    static constexpr std::string_view kKey = "profile";

    std::string name;
    int64_t coins = 0;
    int32_t cash = 0;
    int32_t level = 1;
    int64_t experience = 0;  ///< Within the level.
    int32_t headId = 0;      ///< A built-in head, or 0 for the account's photo.
    bool veteran = false;    ///< Started with everything unlocked and the guide done.

    void fields(auto& io)
    {
        io("name", name)("coins", coins)("cash", cash)("level", level)("experience", experience);
        io("headId", headId)("veteran", veteran);
    }
};

/// A person with an account, online or not. The object lives as long as the world, so it may be pointed at.
///
/// Whatever a handler changes, money and state alike, is saved in one transaction before anything that the handler
/// sent leaves the server.
class Player {
public:
    Player(World& world, int64_t id);
    ~Player();

    int64_t id() const { return m_id; }
    const Profile& profile() const { return state<Profile>(); }
    const std::string& name() const { return profile().name; }
    int64_t coins() const { return profile().coins; }
    int32_t cash() const { return profile().cash; }
    int32_t level() const { return profile().level; }

    /// A feature's own saved state: a record (see Record.h) with a unique `static constexpr std::string_view kKey`.
    template <class T>
    const T& state() const
    {
        return m_records.get<T>();
    }
    /// The same, to be changed. Do not keep the reference beyond the handler: it is this call that gets it saved.
    template <class T>
    T& edit()
    {
        return m_records.edit<T>();
    }

    /// Adds money, or publishes `ItemGranted` for anything else. Amounts below 1 are ignored.
    void pay(const Reward& reward);
    void pay(std::span<const Reward> rewards);
    /// Takes coins or cash. False, with nothing taken, when there is too little or the price is negative or no money.
    [[nodiscard]] bool charge(const Reward& price);

    /// A changed balance follows a handler's other messages by itself. Call this where it must come earlier...
    void sendBalance();
    /// ...and this where the client has worked it out, and must not be told.
    void assumeBalanceKnown() { m_balanceUntold = false; }

    /// Logged in, though the connection may be broken for the moment.
    bool isOnline() const { return m_session != nullptr; }
    /// Kept and sent later while the connection is broken; lost when the player is not online.
    void send(const IMsg& message);
    /// Ends the session of a client that sent what no honest client sends. It happens after the handler has returned.
    void drop(const std::string& reason);

private:
    friend class Control;
    friend class Gateway;
    friend class World;

    World& m_world;
    int64_t m_id;
    RecordSet m_records;
    std::unique_ptr<Session> m_session;
    bool m_balanceUntold = false;
};

}  // namespace server
