#pragma once

#include "base/IEventDispatcher.h"
#include "ui/action/ProtectedAction.h"

#include <cstdint>

class Label;

/// Shows a gain in a label, as "+12", and counts it up or down.
class SummaryPlayAct : public IEventDispatcher {
public:
    static constexpr float kCountTime = 1;

    void setRelatedLabel(Label* label) { m_label = label; }
    /// Ends a count.
    void reset(int64_t value);
    void play(int64_t from, int64_t to, float delay = 0);

private:
    void show(int64_t value);

    Label* m_label = nullptr;
    ProtectedActionHandle m_count{this};
};
