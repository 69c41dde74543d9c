#pragma once

#include "game/effects/Effect.h"

#include <vector>

class Button;

/// Numbers that rise from a row of buttons: the first value from the button at `index`, the others from the
/// remaining buttons in turn.
class NumMovableParticle final : public Effect, public InstanceCounted<NumMovableParticle> {
public:
    static engine::Ref<NumMovableParticle> create(IWindow* host, size_t index, const std::vector<Button*>& buttons,
                                                  const std::vector<int16_t>& values);

private:
    NumMovableParticle() = default;

    void raiseNumber(const IWindow& button, int value);
};
