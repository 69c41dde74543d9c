#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "ui/action/ActionHandle.h"

class Label;

/// One of the gems tree's ten prizes, with the light that runs over it.
class PanelGemsCard : public SoundPanel {
public:
    enum class CARD_STATE { ORDINARY = 0, BEST = 1 };

    bool postAttachedFromXml() override;

    /// Also puts the light out.
    void setGemsCardState(CARD_STATE state);
    void setGems(int32_t gems);
    void setLightVisible(bool visible);
    /// The afterglow when the light has moved on.
    void playLightAction();
    /// The flashing of the card that has won.
    void playLightShine();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelGemsCard>(); }

private:
    IWindow* m_PanelGemBg = nullptr;
    Label* m_LblGems = nullptr;
    IWindow* m_PicLight = nullptr;
    ActionHandle m_fade{this};
};
