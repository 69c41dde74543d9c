#pragma once

#include "ui/Panel.h"

#include <memory>
#include <string>
#include <vector>

class Picture;

struct PanelPagePointsEvent : IEvent {
    EVENT_ID(EVENT_CLICK_POINT);

    explicit PanelPagePointsEvent(int clickedPage) : IEvent(EVENT_CLICK_POINT), page(clickedPage) {}

    int page;
};

/// A row of page dots. Its layout holds as many pictures as there can be pages, at least three: the first shows the
/// normal dot, the second the current one, and their distance is the pitch.
class PanelPagePoints : public Panel {
public:
    PanelPagePoints();
    ~PanelPagePoints() override;

    bool postAttachedFromXml() override;

    /// Ignores 0, and more pages than there are dots.
    void setTotalPage(int total);
    [[nodiscard]] int getTotalPage() const { return m_totalPage; }
    /// Ignores a page that does not exist.
    void setCurrPage(int page);
    [[nodiscard]] int getCurrPage() const { return m_currPage; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelPagePoints>(); }

private:
    void updatePositions();

    std::vector<std::unique_ptr<Picture>> m_dots;
    float m_pitch = 0;
    std::string m_currentPiece = "formal_icon_a22";
    std::string m_normalPiece = "formal_icon_a23";
    int m_currPage = -1;
    int m_totalPage = 0;
};
