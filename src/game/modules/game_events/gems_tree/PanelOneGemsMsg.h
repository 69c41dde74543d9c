#pragma once

#include "ui/Panel.h"

class RichLabel;

/// A line of the gems tree's ticker.
class PanelOneGemsMsg : public Panel {
public:
    bool postAttachedFromXml() override;
    /// The player's own wins stand out in colour.
    void setData(std::string_view name, int32_t gems, bool own);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelOneGemsMsg>(); }

private:
    RichLabel* m_LblMessage = nullptr;
};
