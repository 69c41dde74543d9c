#pragma once

#include "game/startup/LoadingStep.h"

class LoadDataEvent;

/// Fetches the cross-promotion offer, for a player who has signed in before. A failure is silent.
class LoadVornRecommendATL : public LoadingStep {
public:
    LoadVornRecommendATL() : LoadingStep("LoadVornRecommendATL") {}

private:
    void startLoading() override;
    void onAnswer(LoadDataEvent& answer);
};
