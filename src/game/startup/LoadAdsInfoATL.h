#pragma once

#include "game/startup/LoadingStep.h"

class LoadDataEvent;

/// Fetches the advertisement bulletins. A failure is silent.
class LoadAdsInfoATL : public LoadingStep {
public:
    LoadAdsInfoATL() : LoadingStep("LoadAdsInfoATL") {}

private:
    void startLoading() override;
    void onAnswer(LoadDataEvent& answer);
};
