#pragma once

#include "ui/widgets/Button.h"

class TabButtonParser;

/// A button with a checked and an unchecked look: a background, a text colour and a mask that is drawn over the text.
/// A release on it checks it and raises BUTTON_CLICKED. Setters return whether they changed anything.
class TabButton : public Button {
public:
    using Parser = TabButtonParser;

    TabButton();

    bool setCheckState(bool checked);
    [[nodiscard]] bool getCheckState() const { return m_checked; }

    bool setCheckedStyle(std::string_view name);
    bool setUnCheckStyle(std::string_view name);
    bool setCheckTextColorStyle(std::string_view name);
    bool setUnCheckTextColorStyle(std::string_view name);
    bool setCheckedMask(std::string_view name);
    bool setUncheckMask(std::string_view name);
    [[nodiscard]] const IGraphicsStyle* getCheckedStyle() const { return m_checkedLook.background; }
    [[nodiscard]] const IGraphicsStyle* getUnCheckStyle() const { return m_uncheckedLook.background; }
    [[nodiscard]] const ColorStyle* getCheckTextColorStyle() const { return m_checkedLook.textColor; }
    [[nodiscard]] const ColorStyle* getUnCheckTextColorStyle() const { return m_uncheckedLook.textColor; }
    [[nodiscard]] const IGraphicsStyle* getCheckedMask() const { return m_checkedLook.mask; }
    [[nodiscard]] const IGraphicsStyle* getUncheckMask() const { return m_uncheckedLook.mask; }

    void setGroupId(float groupId) { m_groupId = groupId; }
    [[nodiscard]] float getGroupId() const { return m_groupId; }

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<TabButton>(); }
    void render(Point origin, IStyle::STATE state) override;
    void onTouchEnd(Point point) override;

private:
    struct Look {
        const IGraphicsStyle* background;
        const ColorStyle* textColor;
        const IGraphicsStyle* mask;
    };

    Look m_checkedLook;
    Look m_uncheckedLook;
    float m_groupId = 1;
    bool m_checked = false;
};
