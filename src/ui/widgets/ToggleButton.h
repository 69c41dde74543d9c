/*
 * Declares a button that keeps one flag and three borrowed styles; the flag picks one of two
 * faces, and the third style is a mask. A new flag or style goes through changeRendered(), whose
 * result tells the setters whether anything changed.
 */
#pragma once

#include "ui/widgets/Label.h"

class ToggleButtonParser;

/// A check button: every release on it flips its state and raises BUTTON_CHECKED. Setters return whether they changed
/// anything.
class ToggleButton : public Label {
public:
    using Parser = ToggleButtonParser;

    ToggleButton();

    // With `raiseEvent` false the state changes without BUTTON_CHECKED.
    bool setChecked(bool checked, bool raiseEvent);
    [[nodiscard]] bool isChecked() const { return m_checked; }

    bool setCheckedStyle(std::string_view name);
    // A null style is refused with false and the former one stays, since rendering calls through
    // the pointer without a test.
    bool setCheckedStyle(const IGraphicsStyle* style) { return style && changeRendered(m_checkedStyle, style); }
    [[nodiscard]] const IGraphicsStyle* getCheckedStyle() const { return m_checkedStyle; }

    bool setUnCheckedStyle(std::string_view name);
    bool setUnCheckedStyle(const IGraphicsStyle* style) { return style && changeRendered(m_uncheckedStyle, style); }
    [[nodiscard]] const IGraphicsStyle* getUncheckedStyle() const { return m_uncheckedStyle; }

    /// Drawn over everything else, checked or not.
    bool setCheckedMaskStyle(std::string_view name);
    bool setCheckedMaskStyle(const IGraphicsStyle* style) { return style && changeRendered(m_maskStyle, style); }
    [[nodiscard]] const IGraphicsStyle* getCheckedMaskStyle() const { return m_maskStyle; }

protected:
    // True for this exact class only; a subclass gets false until it overrides this.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ToggleButton>(); }
    void renderBg(Point origin, IStyle::STATE state) override;
    void postRender(Point origin, IStyle::STATE state) override;
    void onTouchEnd(Point point) override;

private:
    bool m_checked = false;
    const IGraphicsStyle* m_checkedStyle;
    const IGraphicsStyle* m_uncheckedStyle;
    const IGraphicsStyle* m_maskStyle;
};
