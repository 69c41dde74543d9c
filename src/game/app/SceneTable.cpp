#include "game/app/Tables.h"

#include "game/modules/loading/SceneLoading.h"

namespace tables {

std::unique_ptr<IScreen> createScene(SCENE_IDS id)
{
    switch (id) {
    case SCENE_IDS::LOADING: return std::make_unique<SceneLoading>();
    default: return nullptr;
    }
}

}  // namespace tables
