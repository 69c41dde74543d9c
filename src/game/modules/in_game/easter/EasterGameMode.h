#pragma once

#include "game/modules/in_game/IGameMode.h"

/// Lets the player open the round's eggs.
class EasterGameMode final : public IGameMode {
public:
    EasterGameMode() : IGameMode("EasterGameMode") {}

    bool isPlayInternalReward() override;
    void onPlayInternal() override;
};
