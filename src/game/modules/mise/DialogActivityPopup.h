#pragma once

#include "game/custom_controls/DialogBase.h"

#include <vector>

class DynamicallyScrollContainer;
class PanelActivitySwitchItem;
class PictureCountTip;

/// The running events and offers, a page each, over a row of tabs. A page that has been shown counts as read; the tabs
/// of the others glow.
class DialogActivityPopup : public DialogBase, public SharedWindow<DialogActivityPopup> {
public:
    DialogActivityPopup() : DialogBase("ui/huds/1280x720/DialogActivity.xml") {}

    /// Does nothing for an index without a tab.
    void switchTip(int index);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogActivityPopup>(); }
    bool onInitialized() override;
    void onShow() override { setupUI(); }
    void onClose() override;

private:
    void setupUI();
    void addTab(int32_t activityId, const std::string& title, const std::string& icon);
    void onTipsScrolled();
    void updateNewsCount();
    void onBtnNewsClicked();

    DynamicallyScrollContainer* m_ScrollContainerTip = nullptr;
    DynamicallyScrollContainer* m_ScrollContainerSwitch = nullptr;
    PictureCountTip* m_PicCountTipNew = nullptr;
    LayoutXml m_pageXml;
    LayoutXml m_tabXml;
    std::vector<PanelActivitySwitchItem*> m_tabs;
    int m_selected = 0;
    bool m_glidingToSelected = false;  ///< The pages that fly past meanwhile have not been read.
};
