#pragma once

#include "game/modules/common/DialogCommonReward.h"
#include "game/modules/in_game/IGameMode.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"

/// A scratch round that has uncovered something ends with the sum of it.
class TournamentScratchCardMode final : public IGameMode {
public:
    TournamentScratchCardMode() : IGameMode("TournamentScratchCardGameMode") {}

    bool isPlayInternalReward() override { return HandlerTournament::getInstance().hasScratchCardRewards(); }
    int32_t getCommandMode() override { return DialogCommonReward::REWARD_MODE_SCRATCH_CARD; }
};
