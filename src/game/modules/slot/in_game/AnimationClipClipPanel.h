#pragma once

#include "game/custom_controls/ClipPanel.h"
#include "game/modules/slot/in_game/SlotClips.h"

#include <cstdint>

/// A bolt of lightning that is uncovered along one axis while it plays.
class AnimationClipClipPanel : public ClipPanel {
public:
    /// Where the uncovered part grows from.
    enum class ALIGNMENT { CENTER = 2, LEFT = 3, RIGHT = 4, TOP = 5, BOTTOM = 6 };

    /// Shared by all such panels.
    static const uint32_t ACTION_LERP_ACTID;

    void setClipInfo(bool horizontal, ALIGNMENT alignment);
    /// The bolt is whole after `revealTime` seconds and gone after `endTime`.
    void playClipAct(float revealTime, float endTime);
    static void removeAction();

protected:
    /// It draws as a clip panel does: the bolt is uncovered through the clip rectangle.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<AnimationClipClipPanel>(); }

private:
    void reveal(float share);

    bool m_horizontal = false;
    ALIGNMENT m_alignment = ALIGNMENT::CENTER;
    SlotClips::Clip m_bolt;
};
