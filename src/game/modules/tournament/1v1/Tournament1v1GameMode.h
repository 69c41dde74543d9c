/*
 * Ends the game mode by showing the shared result dialog, filling it, and handing it to
 * completeOnClose, which ties the mode's completion to its closing.
 */
#pragma once

#include "game/modules/in_game/IGameMode.h"
#include "game/modules/tournament/1v1/Dialog1v1Result.h"

/// Every duel ends with its result.
class Tournament1v1GameMode final : public IGameMode {
public:
    Tournament1v1GameMode() : IGameMode("Tournament1v1GameMode") {}

    bool isPlayInternalReward() override { return true; }

    void onPlayInternal() override
    {
        Dialog1v1Result& dialog = Dialog1v1Result::getInstance();
        dialog.show();
        dialog.setupUi();
        completeOnClose(dialog);
    }
};
