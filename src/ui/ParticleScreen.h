#pragma once

#include "ui/IScreen.h"

/// The layer above everything else, for effects. It receives no input.
class ParticleScreen final : public IScreen {
public:
    bool initialize() override { return true; }
    void terminate() override {}

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ParticleScreen>(); }
};
