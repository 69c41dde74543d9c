#pragma once

#include "ui/Panel.h"

class RichLabel;

/// A line of the gems tree's ticker.
class PanelOneGemsMsg : public Panel {
public:
    bool postAttachedFromXml() override;
    /// The player's own wins stand out in colour.
    void setData(std::string_view name, int32_t gems, bool own);

private:
    RichLabel* m_LblMessage = nullptr;
};
