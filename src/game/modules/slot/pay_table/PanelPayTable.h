#pragma once

#include "ui/Panel.h"

#include <vector>

class Button;

/// The modal pay table: the gems, the icons' pays and the pay lines, as three pages on the rim of a large wheel. A
/// drag turns the wheel, and a tap goes on by one page.
class PanelPayTable : public Panel {
public:
    bool postAttachedFromXml() override;

    void show();
    void close();

protected:
    /// It draws as a panel does: the wheel turns through its pages' positions.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelPayTable>(); }
    bool onKeyPressed(KEY_CODE code) override;
    void onPostTouchBegin(Point point, IWindow* target) override;
    void onPostTouchMove(Point point, IWindow* target) override;
    void onPostTouchEnd(Point point, IWindow* target) override;

private:
    void changedGameTheme();
    void turnTo(float page);
    float choosePage() const;
    void settle(const SystemEvent& event);
    void stopSettling();
    float lastPage() const { return static_cast<float>(m_pages.size() - 1); }

    Button* m_BtnClose = nullptr;
    std::vector<Panel*> m_pages;
    Point m_middle;  ///< The top left of the page that is in the middle.
    bool m_dragging = false;
    float m_lastTouchX = 0;
    // The wheel's turn, as the number of the page in the middle; a fraction lies between two.
    float m_page = 0;
    float m_pageAtTouch = 0;
    float m_targetPage = 0;
};
