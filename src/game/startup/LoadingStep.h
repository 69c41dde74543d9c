#pragma once

#include "game/utils/Tick.h"
#include "ui/timeline/TimeLine.h"

#include <string>

/// A start-up step whose work goes on, usually waiting for an answer, from startLoading() until finishLoading().
/// It ends in the frame after that and logs how long it took. An aborted step hears no late answer from LoaderMgr.
class LoadingStep : public TimeLine {
public:
    using TimeLine::TimeLine;

protected:
    /// Runs at every start and restart of the step.
    virtual void startLoading() = 0;
    void finishLoading() { m_loading = false; }

    void onStart() override;
    bool onInternalUpdate(float /*dt*/) override { return m_loading; }
    void onInternalStop() override;
    void onInternalAbort() override;

private:
    bool m_loading = true;
    Tick m_tick;
};
