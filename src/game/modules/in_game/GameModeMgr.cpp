/*
 * Finds the object that runs a room type's special mode, creating it at the first request and
 * keeping it for later ones. Types that have none share one default mode, which exists only
 * between initialize and teriminate.
 */
#include "game/modules/in_game/GameModeMgr.h"

#include "game/modules/in_game/easter/EasterGameMode.h"
#include "game/modules/in_game/jackpot/JackpotGameMode.h"
#include "game/modules/tournament/1v1/Tournament1v1GameMode.h"
#include "game/modules/tournament/scratch_card/TournamentScratchCardMode.h"

namespace {

/// Null for a type that has no show of its own.
std::unique_ptr<IGameMode> createGameMode(RoomType type)
{
    switch (type) {
    case RoomType::Easter: return std::make_unique<EasterGameMode>();
    case RoomType::Jackpot: return std::make_unique<JackpotGameMode>();
    case RoomType::ScratchCard: return std::make_unique<TournamentScratchCardMode>();
    case RoomType::Duel: return std::make_unique<Tournament1v1GameMode>();
    default: return nullptr;
    }
}

}  // namespace

GameModeMgr& GameModeMgr::getInstance()
{
    static GameModeMgr instance;
    return instance;
}

bool GameModeMgr::initialize()
{
    m_defaultMode = std::make_unique<IGameMode>("NormalMode");
    m_defaultMode->initialize();
    m_modes.clear();
    return true;
}

void GameModeMgr::teriminate()
{
    // Pointers handed out by findGameMode are invalid after this, and until the next initialize a
    // type without its own mode gets null.
    m_defaultMode.reset();
    m_modes.clear();
}

IGameMode* GameModeMgr::findGameMode(RoomType type)
{
    if (const auto found = m_modes.find(type); found != m_modes.end())
        return found->second.get();
    std::unique_ptr<IGameMode> mode = createGameMode(type);
    // A mode that fails to initialize is not kept. The caller gets the default mode, and the next
    // request for that type tries again.
    if (!mode || !mode->initialize())
        return m_defaultMode.get();
    return (m_modes[type] = std::move(mode)).get();
}
