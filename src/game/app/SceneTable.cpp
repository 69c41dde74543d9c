/*
 * Turns a scene id into a newly built screen that the caller owns.
 */
#include "game/app/Tables.h"

#include "game/modules/game_events/SceneEventCenter.h"
#include "game/modules/in_game/SceneGame.h"
#include "game/modules/loading/SceneLoading.h"
#include "game/modules/lobby/SceneLobby.h"
#include "game/modules/mini_game/SceneMiniGame.h"
#include "game/modules/recharge/SceneRecharge.h"
#include "game/modules/room/SceneRoom.h"
#include "game/modules/slot/in_game/SceneSlotGame.h"

namespace tables {

// Each call builds a fresh object and keeps no copy, so asking twice for LOBBY gives two separate
// screens.
std::unique_ptr<IScreen> createScene(SCENE_IDS id)
{
    switch (id) {
    case SCENE_IDS::LOADING: return std::make_unique<SceneLoading>();
    case SCENE_IDS::LOBBY: return std::make_unique<SceneLobby>();
    case SCENE_IDS::ROOM: return std::make_unique<SceneRoom>();
    case SCENE_IDS::GAME: return std::make_unique<SceneGame>();
    case SCENE_IDS::MINI_GAME: return std::make_unique<SceneMiniGame>();
    case SCENE_IDS::SLOT_GAME: return std::make_unique<SceneSlotGame>();
    case SCENE_IDS::RECHARGE: return std::make_unique<SceneRecharge>();
    case SCENE_IDS::EVENT_CENTER: return std::make_unique<SceneEventCenter>();
    // An id without a case gives an empty pointer, so the caller must test the result before using
    // it. A new scene id needs its own case above.
    default: return nullptr;
    }
}

}  // namespace tables
