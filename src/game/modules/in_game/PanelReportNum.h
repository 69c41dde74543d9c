#pragma once

#include "game/utils/GameDefine.h"
#include "ui/Panel.h"

#include <array>

class ActionCombine;
class Label;
class Picture;

/// Raised by the board on itself.
struct PanelReportNumEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_CLICK_REPORT_NUM);
};

/// The board of all numbers, on which the called ones light up. It waits left of the screen and slides in by its width.
class PanelReportNum : public Panel {
public:
    enum class REPORT_MODE { NORMAL, NINE_GRID };

    static constexpr float MOVE_DURATION = 0.5f;

    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelReportNum>(); }

    /// Hidden, with nothing called.
    void reset();
    void setMode(REPORT_MODE mode);
    /// Ignores a number that is not on the board.
    void markNum(int32_t number);
    /// True from the moment the board starts to leave.
    [[nodiscard]] bool isHide() const { return m_hidden; }
    /// Adds the board's slide, in or out, to the caller's action.
    void togglePanel(ActionCombine& action);

private:
    struct Grid {
        Point origin;
        Point step;
    };

    std::array<Label*, GameDefine::kBallCount> m_numbers{};
    Picture* m_PicTitleNormal = nullptr;
    Picture* m_PicTitle9Grid = nullptr;
    Grid m_normalGrid;
    Grid m_nineGrid;
    Point m_hiddenPos;
    std::string m_calledColor;
    std::string m_uncalledColor;
    bool m_hidden = true;
};
