#pragma once

#include "game/modules/in_game/IGameMode.h"

/// Lets the player open the boxes that the jackpot card has won.
class JackpotGameMode final : public IGameMode {
public:
    JackpotGameMode() : IGameMode("JackpotGameMode") {}

    bool isPlayInternalReward() override;
    void onPlayInternal() override;
};
