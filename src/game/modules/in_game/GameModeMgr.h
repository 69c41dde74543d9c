#pragma once

#include "game/modules/in_game/IGameMode.h"
#include "protocol/RoomType.h"

#include <map>
#include <memory>

/// Makes each room type's game mode on first use, and keeps it.
class GameModeMgr : public IEventDispatcher {
public:
    static GameModeMgr& getInstance();

    bool initialize();
    void teriminate();
    bool reset() { return true; }

    /// The normal mode for a type with none of its own; never null after `initialize`.
    IGameMode* findGameMode(RoomType type);

private:
    std::unique_ptr<IGameMode> m_defaultMode;
    std::map<RoomType, std::unique_ptr<IGameMode>> m_modes;
};
