#pragma once

#include <cstdint>

/// The whole-screen windows that SceneMgr switches between.
enum class SCENE_IDS : int32_t {
    NONE = 0,
    LOADING = 1,
    LOBBY = 2,
    ROOM = 3,
    GAME = 4,
    MINI_GAME = 5,
    SLOT_GAME = 6,
    RECHARGE = 7,      ///< Stacked over another scene.
    EVENT_CENTER = 8,  ///< Stacked over another scene.
};
