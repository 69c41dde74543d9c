#pragma once

#include "game/modules/slot/in_game/SlotClips.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

#include <cstdint>

class RollIcon;

/// Stands in for a reel's icon while it flashes, or flips over to become another.
class RollSpecialIcon : public Panel {
public:
    RollSpecialIcon();

    void setEffectsInfo(int32_t themeId, int32_t iconId);
    /// `newIconId` is on its back.
    void setEffectsInfo(int32_t themeId, int32_t oldIconId, int32_t newIconId);

    /// A flash, and then a ring of light.
    void playSpecificAnim();
    /// `then` runs when the light round the new icon has faded.
    void playFlipCardAnim(ActionPtr then = nullptr);

    void removeTriggerMc() { SlotClips::drop(m_trigger); }
    void removeSurroundMc() { SlotClips::drop(m_surround); }

    /// From 0, the icon's own colours, to 1, white.
    void setNormalIconBrightness(float brightness);
    void setNewIconBrightness(float brightness);

protected:
    /// It draws as a panel does: its faces flip through their own scale and colour transform.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<RollSpecialIcon>(); }

private:
    void turnOver();

    RollIcon* m_normalIcon;
    RollIcon* m_newIcon;
    SlotClips::Clip m_trigger;
    SlotClips::Clip m_surround;
    ActionHandle m_flash{this};
    ActionHandle m_flip{this};
};
