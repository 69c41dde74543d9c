#pragma once

#include "game/startup/LoadingStep.h"

/// Reads the built-in icon lists and configuration files.
class LoadBasePatchFileATL : public LoadingStep {
public:
    LoadBasePatchFileATL() : LoadingStep("LoadBasePatchFileATL") {}

private:
    void startLoading() override;
};
