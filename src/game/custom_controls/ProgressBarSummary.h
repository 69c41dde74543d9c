#pragma once

#include "game/custom_controls/ProgressBarExpEvent.h"
#include "ui/action/ActionHandle.h"
#include "ui/widgets/ProgressBarH.h"

class Picture;

/// An experience bar that fills node by node. It raises EVENT_REACH_NODE at each node, EVENT_LEVEL_UP when it wraps
/// round, and EVENT_ACTION_END when it rests.
class ProgressBarSummary : public ProgressBarH {
public:
    /// A total larger than the last one is a new level: the bar fills up and starts again.
    bool setProgress(int current, int total) override;
    /// The same for counts in 64 bits, such as experience; the whole totals tell a new level.
    bool setProgress(int64_t current, int64_t total);
    /// Shows a value at once.
    void setSpecificProgress(int64_t current, int64_t total);

    [[nodiscard]] int getCurrProgress() const { return m_current; }
    [[nodiscard]] int getTotalProgress() const { return m_maximum; }

    void setNodeCount(int count);
    /// Only hides the picture.
    void setPicMask(Picture* mask);

protected:
    /// It draws as a horizontal bar does, from the fill that it moves.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ProgressBarSummary>(); }
    /// Shows the fill this many pixels wide.
    virtual void onInternalUpdateExp(float shownWidth);

private:
    /// Where a node ends; the last one exactly at the bar's end.
    /// Takes the value without moving the fill.
    void takeValue(int64_t current, int64_t total);
    [[nodiscard]] float nodeEnd(int node) const;
    [[nodiscard]] int countNodesPassed() const;
    void updateNextNode();
    void glideTo(float width);
    void onStepEnd();

    int64_t m_wholeTotal = 0;  ///< The bar's own maximum may be a fraction of it.
    int m_nodeCount = 1;
    int m_nodeId = 0;
    float m_shown = 0;
    float m_target = 0;
    bool m_hasValue = false;
    bool m_levelUpPending = false;
    bool m_mayWrap = false;  ///< Once for each value, or a full bar would go round for ever.
    ActionHandle m_step{this};
};
