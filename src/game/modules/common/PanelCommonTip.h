#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "ui/Panel.h"

#include <string>

class Label;

/// The tip bubble that opens at the last touch. A tap outside closes it and also reaches what lies there.
class PanelCommonTip : public Panel, public SharedWindow<PanelCommonTip> {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonTip>(); }
    bool onCreated();
    bool postAttachedFromXml() override;

    void setTip(const std::string& text);
    void show();
    void hide();

protected:
    bool onKeyPressed(KEY_CODE code) override;

private:
    void onTouchedOutside();

    Label* m_LblTip = nullptr;
    Size m_largestText;  ///< The label's size in the layout.
    Size m_margins;      ///< How much larger the bubble is than its text.
};
