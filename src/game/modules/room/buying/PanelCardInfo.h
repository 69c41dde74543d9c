#pragma once

#include "game/custom_controls/SoundPanel.h"

#include <cstdint>

class Label;
class Picture;

/// The offer of so many cards at the current room's price. A tap raises PanelCardInfoEvent::EVENT_CLICK_BUTTON.
class PanelCardInfo : public SoundPanel {
public:
    bool postAttachedFromXml() override;

    void setCardNum(int32_t count);
    int32_t getCardNum() const { return m_count; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCardInfo>(); }

private:
    Label* m_LblCash = nullptr;
    Picture* m_PicCard = nullptr;
    int32_t m_count = 0;
};
