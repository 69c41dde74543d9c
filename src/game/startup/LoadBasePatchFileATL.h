#pragma once

#include "game/startup/LoadingStep.h"

/// Reads the built-in icon lists and configuration files.
class LoadBasePatchFileATL : public LoadingStep {
public:
    LoadBasePatchFileATL() : LoadingStep("LoadBasePatchFileATL") {}

    /// What the step does, at once: the icon lists of the lobby and collections, and the base configuration.
    static void loadBaseFiles();

private:
    void startLoading() override;
};
