#pragma once

#include "ui/timeline/TimeLine.h"

/// The timeline that never ends, updated first in every frame. A flow added to it begins in the next update and is
/// released as soon as it ends.
class RootTimeLine final : public TimeLine {
public:
    static RootTimeLine& getInstance();

private:
    RootTimeLine();

    bool onInternalUpdate(float) override { return true; }
};
