#pragma once

#include "base/Random.h"
#include "server/Rules.h"
#include "server/ServerOptions.h"
#include "server/net/Http.h"
#include "server/store/RecordSet.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class IMsg;

namespace server {

class Feature;
class Player;

enum class LogoutReason {
    Quit,      ///< The client said that it is ending.
    Lost,      ///< The connection broke, and the client did not come back in time.
    Replaced,  ///< The player is logging in afresh; `onLogin` follows at once.
    Dropped,   ///< The client sent nonsense.
};

/// A made-up player that fills rooms and rankings. The account service knows its name.
struct Bot {
    int64_t id = 0;
    std::string name;
    int32_t headId = 1;
    int32_t level = 1;

    void fields(auto& io) { io("id", id)("name", name)("headId", headId)("level", level); }
};

/// What features share: the players, the rules, time and chance, and each other. It knows nothing of sockets.
class World {
public:
    static constexpr int64_t kSecondsPerDay = 86400;

    /// Null, with the reason in `error`, when the rules or the database cannot be used.
    [[nodiscard]] static std::unique_ptr<World> open(const ServerOptions& options, std::string& error);
    ~World();

    const ServerOptions& options() const { return m_options; }
    Endpoints& endpoints() { return m_options.endpoints; }
    uint32_t gameId() const { return m_gameId; }
    Rules& rules() { return m_rules; }
    Random& random() { return m_random; }

    /// From an arbitrary start and never back: for deadlines that are not saved.
    double seconds() const;
    int64_t unixTime() const;
    /// Days since the epoch; a day ends at midnight UTC.
    int32_t today() const { return static_cast<int32_t>(unixTime() / kSecondsPerDay); }

    Player& createPlayer();
    Player* findPlayer(int64_t id) const;
    /// By id.
    std::vector<Player*> players() const;
    std::vector<Player*> onlinePlayers() const;
    const std::vector<Bot>& bots() const { return m_bots; }

    /// Saved state that belongs to no player, as `Player::state` and `Player::edit`.
    template <class T>
    const T& state() const
    {
        return m_records.get<T>();
    }
    template <class T>
    T& edit()
    {
        return m_records.edit<T>();
    }

    /// A feature of the table. A constructor can reach only those above its own.
    template <class T>
    T& feature() const
    {
        return static_cast<T&>(findFeature(typeid(T)));
    }

    template <class Event>
    void publish(const Event& event)
    {
        notify(typeid(Event), &event);
    }

    // For the feature table and `Feature`.

    template <class T>
    void add()
    {
        adopt(std::make_unique<T>(*this));
    }
    void addHandler(uint16_t messageId, std::function<void(Player&, const IMsg&)> handler);
    void addRoute(const std::string& path, std::function<HttpResponse(const HttpRequest&)> handler);
    template <class Event, class Observer>
    void addObserver(Observer observer)
    {
        addObserver(typeid(Event), [observer](const void* event) { observer(*static_cast<const Event*>(event)); });
    }

    // For the network side.

    void announceLogin(Player& player);
    void announceLogout(Player& player, LogoutReason reason);
    /// False when no feature handles messages of that id.
    bool dispatch(Player& player, const IMsg& message);
    HttpResponse dispatch(const HttpRequest& request);
    /// Ticks the features when that is due.
    void tick();
    /// Tells players their new balances and saves every change in one transaction. False when that failed: nothing
    /// may be sent until a later call succeeds.
    [[nodiscard]] bool commit();

private:
    World(ServerOptions options, Rules rules, std::unique_ptr<Database> database);

    bool restore(std::string& error);
    Player& playerOf(int64_t id);
    void adopt(std::unique_ptr<Feature> feature);
    Feature& findFeature(std::type_index type) const;
    void addObserver(std::type_index type, std::function<void(const void*)> observer);
    void notify(std::type_index type, const void* event);

    ServerOptions m_options;
    Rules m_rules;
    std::unique_ptr<Database> m_database;
    Random m_random;
    uint32_t m_gameId;
    std::vector<Bot> m_bots;
    RecordSet m_records{0};
    std::map<int64_t, std::unique_ptr<Player>> m_players;

    std::vector<std::unique_ptr<Feature>> m_features;
    std::multimap<uint16_t, std::function<void(Player&, const IMsg&)>> m_handlers;
    std::multimap<std::type_index, std::function<void(const void*)>> m_observers;
    std::map<std::string, std::function<HttpResponse(const HttpRequest&)>> m_routes;
    double m_nextTick = 0;
    bool m_saveFailed = false;
};

}  // namespace server
