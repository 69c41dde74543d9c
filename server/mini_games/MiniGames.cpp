/*
 * Takes a player from entering an owed bonus game, through its steps, to the payment. An open game
 * is kept as a visit under the player's id, so each player has at most one. Whether the theme is a
 * room in the lobby decides both where the debt is looked up and where it is settled: with the
 * star meter or with the slot machines. A visit is taken out of the map before it is settled, so
 * it cannot be settled twice.
 */
#include "server/mini_games/MiniGames.h"

#include "server/bingo/StarMeter.h"
#include "server/features/Lobby.h"

#include <algorithm>

namespace server {

MiniGames::MiniGames(World& world) : Feature(world), m_rules(world.rules().read<MiniGameRules>("miniGames"))
{
    const std::string problem = m_rules.respin.machine.findProblem();
    world.rules().require(problem.empty(), "the respin game's machine " + problem);
    handle(&MiniGames::onEnter);
    handle(&MiniGames::onPlay);
    handle(&MiniGames::onLeave);
}

void MiniGames::onLogout(Player& player, LogoutReason)
{
    // A visit without a step is discarded too, but neither paid nor charged, so the game can be
    // dealt afresh later.
    if (auto visit = m_visits.extract(player.id()); visit && visit.mapped().begun)
        settle(visit.mapped());
}

void MiniGames::onTick()
{
    for (auto& [id, visit] : m_visits) {
        MsgMiniGamePlayAck news;
        news.gameType = visit.type;
        if (visit.game->tick(world().seconds(), news))
            visit.player->send(news);
    }
}

void MiniGames::onEnter(Player& player, const MsgMiniGameEnterReq& request)
{
    // A refusal names no type of game, which sends the client back.
    const Visit* visit = openVisit(player, request.themeId);
    player.send(visit ? MsgMiniGameEnterAck::of(1, visit->type, visit->bet) : MsgMiniGameEnterAck());
}

void MiniGames::onPlay(Player& player, const MsgMiniGamePlayReq& request)
{
    const auto found = m_visits.find(player.id());
    if (found == m_visits.end() || found->second.type != request.gameType || found->second.themeId != request.themeId)
        return player.drop("a step of a mini game that is not being played");
    Visit& visit = found->second;
    // Set before the game judges the step, so even a refused one makes a logout settle the game.
    visit.begun = true;
    MsgMiniGamePlayAck answer;
    answer.gameType = visit.type;
    visit.game->play(request.step, world().seconds(), answer);
    player.send(answer);
}

void MiniGames::onLeave(Player& player, const MsgMiniGameLeaveReq&)
{
    auto visit = m_visits.extract(player.id());
    // Unlike a logout, leaving settles a game that was never begun as well.
    const int32_t gamesLeft = visit ? settle(visit.mapped()) : 0;
    // The count travels as one byte; without the cap, 300 would arrive as 44.
    player.send(MsgMiniGameLeaveAck::of(0, static_cast<uint8_t>(std::min(gamesLeft, UINT8_MAX))));
    // Even after no win: the script may have shown coins of its own.
    player.sendBalance();
}

const MiniGames::Visit* MiniGames::openVisit(Player& player, int32_t themeId)
{
    // Entering again resumes the same game with its bet and progress. Another theme is refused
    // until the open game is left.
    if (const auto open = m_visits.find(player.id()); open != m_visits.end())
        return open->second.themeId == themeId ? &open->second : nullptr;

    const std::optional<Slots::BonusGame> due = dueGame(player, themeId);
    // No game due and a due game that the rules do not list both end up as the end iterator.
    const auto listed = due ? m_rules.games.find(due->miniGameId) : m_rules.games.end();
    if (listed == m_rules.games.end())
        return nullptr;
    Visit visit{&player, themeId, listed->second.type, listed->second.betFor(due->stake)};
    visit.game = m_rules.deal(visit.type, visit.bet, world().random());
    // Only a visit with a game is stored, which is why the other methods use the game without a
    // null check.
    return visit.game ? &(m_visits[player.id()] = std::move(visit)) : nullptr;
}

std::optional<Slots::BonusGame> MiniGames::dueGame(const Player& player, int32_t themeId) const
{
    const RoomListing* room = world().feature<Lobby>().findRoom(themeId);
    if (!room)
        return world().feature<Slots>().dueBonusGame(player, themeId);
    if (StarMeter::stars(player, themeId) < StarMeter::kStarsNeeded)
        return std::nullopt;
    return Slots::BonusGame{room->miniGame, room->coins.min};
}

int32_t MiniGames::settle(Visit& visit)
{
    // Widened before multiplying: a rate of 50 on a bet of 100,000,000 exceeds 32 bits.
    const int64_t coins = int64_t{visit.game->finish()} * visit.bet;
    if (!world().feature<Lobby>().findRoom(visit.themeId))
        return world().feature<Slots>().settleBonusGame(*visit.player, visit.themeId, coins);
    // The coins depend on the stars being spent, so a failed spend pays nothing.
    if (world().feature<StarMeter>().spend(*visit.player, visit.themeId))
        visit.player->pay(Reward::coins(coins));
    return 0;
}

}  // namespace server
