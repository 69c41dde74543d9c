/*
 * Opens the game's database and rules, holds the players and features, and carries messages,
 * requests and events to whatever the features have registered. Input reaches a feature through
 * one of the `dispatch` methods, and what it does there changes records in memory only. `commit`
 * gathers those changes from the world's own records and from those of the players and saves them
 * together. The server flushes its answers only when that succeeds. Features are called in the
 * order in which they were adopted, for logins, logouts and ticks alike.
 */
#include "server/World.h"

#include "base/Clock.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "protocol/IMsg.h"
#include "server/Feature.h"
#include "server/store/JsonText.h"

#include <cstdlib>
#include <random>

namespace server {
namespace {

constexpr double kTickSeconds = 0.1;
constexpr int64_t kFirstPlayerId = 100001;  ///< Bots stay below it.

}  // namespace

std::unique_ptr<World> World::open(const ServerOptions& options, std::string& error)
{
    const auto rulesFile = options.rulesFile.empty() ? options.contentDir / "server/rules.json" : options.rulesFile;
    std::optional<Rules> rules = Rules::load(rulesFile, options.rulesPatch, error);
    if (!rules)
        return nullptr;

    std::error_code ignored;  // Opening the database reports it.
    std::filesystem::create_directories(options.dataDir, ignored);
    std::unique_ptr<Database> database = Database::open(options.dataDir / "players.sqlite", error);
    if (!database)
        return nullptr;

    std::unique_ptr<World> world(new World(options, std::move(*rules), std::move(database)));
    // Records come back before the features are made, so that a feature's constructor can already
    // find saved state.
    if (!world->restore(error))
        return nullptr;
    addFeatures(*world);
    // Checked this late because the constructors of the world and of the features are what read
    // the rules and note the problems.
    if (!world->m_rules.problems().empty()) {
        error = rulesFile.string() + ": " + StringUtil::joinString(world->m_rules.problems(), "; ");
        return nullptr;
    }
    return world;
}

// Members are initialised in the order of their declaration, so `m_options` must be declared
// before `m_random`, and `m_rules` before `m_gameId` and `m_bots`.
World::World(ServerOptions options, Rules rules, std::unique_ptr<Database> database)
    : m_options(std::move(options)),
      m_rules(std::move(rules)),
      m_database(std::move(database)),
      m_random(m_options.seed.value_or(std::random_device{}())),
      m_gameId(m_rules.read<uint32_t>("gameId")),
      m_bots(m_rules.read<std::vector<Bot>>("bots"))
{
    for (const Bot& bot : m_bots)
        m_rules.require(bot.id > 0 && bot.id < kFirstPlayerId, "the id of bot " + bot.name + " could be a player's");
}

World::~World()
{
    // The loop is explicit because `std::vector` does not promise in which order it destroys its
    // elements.
    while (!m_features.empty())  // A feature may rely on those above it.
        m_features.pop_back();
}

bool World::restore(std::string& error)
{
    const std::optional<std::vector<StoredRecord>> records = m_database->loadAll();
    if (!records) {
        error = "cannot read the players: " + m_database->lastError();
        return false;
    }
    // Owner 0 is the world itself. Any other owner is a player, whom `playerOf` creates when the
    // first of their records turns up. One damaged record is enough to stop the start.
    for (const StoredRecord& record : *records) {
        std::optional<Json::Value> json = parseJson(record.json, error);
        if (!json) {
            error = strformat("the saved \"%s\" of %lld is damaged: %s", record.key, record.owner, error);
            return false;
        }
        (record.owner == 0 ? m_records : playerOf(record.owner).m_records).restore(record.key, std::move(*json));
    }
    return true;
}

double World::seconds() const
{
    return Clock::monotonicSeconds();
}

int64_t World::unixTime() const
{
    return Clock::nowSeconds();
}

Player& World::createPlayer()
{
    // The map is sorted by id, so its last key is the highest: with no players the new id is
    // 100001, and after 100007 it is 100008.
    return playerOf(m_players.empty() ? kFirstPlayerId : m_players.rbegin()->first + 1);
}

// Creates the player when the id is unknown; `findPlayer` returns null instead. The reference
// stays good while the map grows, because the map holds only a pointer to the player.
Player& World::playerOf(int64_t id)
{
    std::unique_ptr<Player>& player = m_players[id];
    if (!player)
        player = std::make_unique<Player>(*this, id);
    return *player;
}

Player* World::findPlayer(int64_t id) const
{
    const auto found = m_players.find(id);
    return found != m_players.end() ? found->second.get() : nullptr;
}

std::vector<Player*> World::players() const
{
    std::vector<Player*> all;
    all.reserve(m_players.size());
    for (const auto& [id, player] : m_players)
        all.push_back(player.get());
    return all;
}

std::vector<Player*> World::onlinePlayers() const
{
    std::vector<Player*> online = players();
    std::erase_if(online, [](const Player* player) { return !player->isOnline(); });
    return online;
}

void World::adopt(std::unique_ptr<Feature> feature)
{
    m_features.push_back(std::move(feature));
}

Feature& World::findFeature(std::type_index type) const
{
    for (const auto& candidate : m_features) {
        // Matches the exact class, so asking for a base class finds nothing.
        if (Feature& found = *candidate; type == typeid(found))
            return found;
    }
    LogUtil::error("server: %s is missing from the feature table, or stands too low in it", type.name());
    std::abort();
}

void World::addHandler(uint16_t messageId, std::function<void(Player&, const IMsg&)> handler)
{
    m_handlers.emplace(messageId, std::move(handler));
}

void World::addRoute(const std::string& path, std::function<HttpResponse(const HttpRequest&)> handler)
{
    // A second handler for the same path replaces the first.
    m_routes[path] = std::move(handler);
}

void World::addObserver(std::type_index type, std::function<void(const void*)> observer)
{
    m_observers.emplace(type, std::move(observer));
}

void World::notify(std::type_index type, const void* event)
{
    // The pointer carries no type, so `type` must name the event's real type. An event that an
    // observer publishes in turn is handled completely before the next observer here runs.
    for (auto [observer, end] = m_observers.equal_range(type); observer != end; ++observer)
        observer->second(event);
}

void World::announceLogin(Player& player)
{
    for (const auto& listener : m_features)
        listener->onLogin(player);
}

void World::announceLogout(Player& player, LogoutReason reason)
{
    for (const auto& listener : m_features)
        listener->onLogout(player, reason);
}

bool World::dispatch(Player& player, const IMsg& message)
{
    const auto [first, end] = m_handlers.equal_range(message.getMsgId());
    for (auto handler = first; handler != end; ++handler)
        handler->second(player, message);
    // Tells whether a handler exists, not whether it was content with the message.
    return first != end;
}

HttpResponse World::dispatch(const HttpRequest& request)
{
    if (const auto exact = m_routes.find(request.path); exact != m_routes.end())
        return exact->second(request);
    for (const auto& [path, handler] : m_routes) {
        if (path.ends_with('*') && request.path.starts_with(path.substr(0, path.size() - 1)))
            return handler(request);
    }
    return HttpResponse::notFound();
}

void World::tick()
{
    if (seconds() < m_nextTick)
        return;
    // Counted from now, not from when the tick was due, so missed ticks are not made up: after a
    // pause of half a second one tick runs, not five.
    m_nextTick = seconds() + kTickSeconds;
    for (const auto& listener : m_features)
        listener->onTick();
}

bool World::commit()
{
    std::vector<StoredRecord> changes;
    m_records.collectChanges(changes);
    for (const auto& [id, player] : m_players) {
        // Must come before the server flushes, so that the balance leaves together with the
        // handler's other messages.
        if (player->m_balanceUntold)
            player->sendBalance();
        player->m_records.collectChanges(changes);
    }

    const bool saved = changes.empty() || m_database->save(changes);
    // Logged once for each run of failures, since `commit` is called again at every poll.
    if (!saved && !m_saveFailed)
        LogUtil::error("server: cannot save, so the game stands still: %s", m_database->lastError());
    m_saveFailed = !saved;
    if (!saved)
        return false;

    // Reached only after a successful save, so that changes which failed to save are not marked as
    // saved.
    m_records.confirmSaved();
    for (const auto& [id, player] : m_players)
        player->m_records.confirmSaved();
    return true;
}

}  // namespace server
