#pragma once

#include "ui/widgets/TabButton.h"

class TabBarParser;

/// A row of equally wide tabs, one of them selected, each showing its bound view only while it is. Every click on a tab
/// raises TAB_CHANGED. The look and the labels apply to the tabs that `setPageCount` makes afterwards; setters return
/// whether they changed anything.
class TabBar : public IWindow {
public:
    using Parser = TabBarParser;

    /// Replaces the tabs by `count` new ones.
    void setPageCount(int count);

    /// Selects without raising an event.
    bool setSelectedIndex(int index);
    /// `setSelectedIndex`, ignoring an index that has no tab.
    void setShowPageFromIndex(int index);
    [[nodiscard]] int getSelectedIndex() const { return m_selectedIndex; }
    /// Makes the tabs and the bound views agree with the selected index.
    void setSelectedView();
    /// Gives each tab the left, middle or right styles.
    void setTabButtonsStyle();

    bool setTabButtonsLabel(const std::vector<std::string>& labels) { return assignIfChanged(m_labels, labels); }
    /// One view for each tab, null for none. They are not owned and may die first.
    bool setBindingView(const std::vector<IWindow*>& views);

    bool setFontSize(float size) { return assignIfChanged(m_fontSize, size); }
    [[nodiscard]] float getFontSize() const { return m_fontSize; }
    bool setFontBold(bool bold) { return assignIfChanged(m_fontBold, bold); }
    [[nodiscard]] bool getFontBold() const { return m_fontBold; }

    bool setLeftCheckedStyle(std::string_view name) { return assignIfChanged(m_left.checked, name); }
    bool setLeftUnCheckStyle(std::string_view name) { return assignIfChanged(m_left.unchecked, name); }
    bool setMidCheckedStyle(std::string_view name) { return assignIfChanged(m_middle.checked, name); }
    bool setMidUnCheckStyle(std::string_view name) { return assignIfChanged(m_middle.unchecked, name); }
    bool setRightCheckedStyle(std::string_view name) { return assignIfChanged(m_right.checked, name); }
    bool setRightUnCheckStyle(std::string_view name) { return assignIfChanged(m_right.unchecked, name); }
    bool setCheckedMask(std::string_view name) { return assignIfChanged(m_mask.checked, name); }
    bool setUncheckMask(std::string_view name) { return assignIfChanged(m_mask.unchecked, name); }
    bool setCheckTextColorStyle(std::string_view name) { return assignIfChanged(m_textColor.checked, name); }
    bool setUnCheckTextColorStyle(std::string_view name) { return assignIfChanged(m_textColor.unchecked, name); }

    [[nodiscard]] const IGraphicsStyle* getLeftCheckedStyle() const { return findStyle(m_left.checked); }
    [[nodiscard]] const IGraphicsStyle* getLeftUnCheckStyle() const { return findStyle(m_left.unchecked); }
    [[nodiscard]] const IGraphicsStyle* getMidCheckedStyle() const { return findStyle(m_middle.checked); }
    [[nodiscard]] const IGraphicsStyle* getMidUnCheckStyle() const { return findStyle(m_middle.unchecked); }
    [[nodiscard]] const IGraphicsStyle* getRightCheckedStyle() const { return findStyle(m_right.checked); }
    [[nodiscard]] const IGraphicsStyle* getRightUnCheckStyle() const { return findStyle(m_right.unchecked); }
    [[nodiscard]] const IGraphicsStyle* getCheckedMask() const { return findStyle(m_mask.checked); }
    [[nodiscard]] const IGraphicsStyle* getUncheckMask() const { return findStyle(m_mask.unchecked); }
    [[nodiscard]] const ColorStyle* getCheckTextColorStyle() const;
    [[nodiscard]] const ColorStyle* getUnCheckTextColorStyle() const;

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<TabBar>(); }
    void onChildRemoved(IWindow* child) override;

private:
    struct StyleNames {
        explicit StyleNames(std::string_view both = Button::kDefaultStyle) : checked(both), unchecked(both) {}

        std::string checked;
        std::string unchecked;
    };

    static const IGraphicsStyle* findStyle(std::string_view name);
    void addTab(int index, float width);
    void clickedTabButtonHandler(ButtonEvent& event);

    StyleNames m_left;
    StyleNames m_middle;
    StyleNames m_right;
    StyleNames m_mask;
    StyleNames m_textColor{"null"};
    float m_fontSize = Label::kDefaultFontSize;
    bool m_fontBold = false;
    int m_selectedIndex = 0;
    std::vector<TabButton*> m_buttons;
    std::vector<std::string> m_labels;
    std::vector<WeakRef<IWindow>> m_views;
};
