/*
 * Constructs the features of the game and hands them to the world one after another. A feature's
 * constructor reads its rules and registers its handlers, observers and routes, so the world can
 * dispatch messages and requests once the function returns. `World::open` calls it after the saved
 * records are restored and before it looks at the problems found in the rules, so one failed start
 * can report the faults of several features together.
 */
#include "server/Feature.h"
#include "server/bingo/Bingo.h"
#include "server/bingo/RoundPrizes.h"
#include "server/bingo/StarMeter.h"
#include "server/economy/BoostRounds.h"
#include "server/economy/Boosts.h"
#include "server/economy/Collections.h"
#include "server/economy/Exchange.h"
#include "server/economy/Leaderboards.h"
#include "server/economy/Membership.h"
#include "server/economy/Shop.h"
#include "server/economy/Tasks.h"
#include "server/events/Gathering.h"
#include "server/events/GemsTree.h"
#include "server/events/GoldWashing.h"
#include "server/events/LoginReward.h"
#include "server/events/RedGemAdventure.h"
#include "server/events/RubyShop.h"
#include "server/events/SevenDayWheel.h"
#include "server/features/Accounts.h"
#include "server/features/Guide.h"
#include "server/features/Levels.h"
#include "server/features/Lobby.h"
#include "server/features/Notices.h"
#include "server/features/Role.h"
#include "server/features/WebServices.h"
#include "server/mini_games/MiniGames.h"
#include "server/rooms/EasterRoom.h"
#include "server/rooms/FishRoom.h"
#include "server/rooms/JackpotRoom.h"
#include "server/rooms/PuzzleRoom.h"
#include "server/rooms/TreasureRoom.h"
#include "server/slots/Slots.h"
#include "server/tournaments/Duels.h"
#include "server/tournaments/ScratchTournament.h"

namespace server {

// Features hear of logins, ticks and events in this order. The client must have its record and the room list before
// anything else.
void addFeatures(World& world)
{
    // `World::findFeature` aborts when the type it is asked for has not been added yet, so a
    // feature that is looked up in another's constructor must stand above that other one.
    world.add<Accounts>();
    world.add<WebServices>();
    world.add<Role>();
    world.add<Levels>();
    world.add<Lobby>();
    world.add<Guide>();
    world.add<Notices>();
    world.add<Slots>();
    world.add<Bingo>();
    world.add<RoundPrizes>();
    world.add<StarMeter>();
    world.add<Duels>();
    world.add<ScratchTournament>();
    world.add<MiniGames>();
    world.add<TreasureRoom>();
    world.add<EasterRoom>();
    world.add<FishRoom>();
    world.add<JackpotRoom>();
    world.add<PuzzleRoom>();
    world.add<Membership>();
    world.add<Shop>();
    world.add<Exchange>();
    world.add<Tasks>();
    world.add<Boosts>();
    world.add<BoostRounds>();
    world.add<LoginReward>();
    world.add<SevenDayWheel>();
    world.add<GemsTree>();
    world.add<RubyShop>();
    world.add<RedGemAdventure>();
    world.add<Gathering>();
    world.add<GoldWashing>();
    world.add<Collections>();
    // The world destroys its features from the last one up, so this one goes first, while those
    // above it still exist.
    world.add<Leaderboards>();
}

}  // namespace server
