#pragma once

#include "game/startup/LoadingStep.h"

class LoadDataEvent;

/// Fetches the resource server's patch list. Without it the game goes on with what the device holds.
class LoadPatchFileListATL : public LoadingStep {
public:
    LoadPatchFileListATL() : LoadingStep("LoadPatchFileListATL") {}

private:
    void startLoading() override;
    void onAnswer(LoadDataEvent& answer);
};
