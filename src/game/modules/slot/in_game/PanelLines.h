#pragma once

#include "ui/Panel.h"

#include <cstdint>
#include <memory>
#include <vector>

class Button;

/// Raised by a PanelLines on itself.
class PanelLinesEvent : public IEvent {
public:
    EVENT_ID(LINE_SELECTED);

    explicit PanelLinesEvent(int32_t lineIndex) : IEvent(LINE_SELECTED), m_lineIndex(lineIndex) {}

    /// From 0.
    int32_t getLineIndex() const { return m_lineIndex; }

private:
    int32_t m_lineIndex;
};

/// The column of numbered buttons on one side of the reels, each level with the end of its pay line. The layout's
/// child "m_BtnLine1" gives their x, their size and their font size.
class PanelLines : public Panel {
public:
    PanelLines();
    ~PanelLines() override;

    bool postAttachedFromXml() override;

    /// Lays out the buttons of a theme. GameDefine must know the grid's points by now.
    void reset(int32_t themeId, int32_t lineCount, bool leftSide, float scale);
    /// The button of a line, from 0. It is made on first use, and kept.
    Button* getButton(int32_t line);
    /// Pulses the button, if the line has one.
    void animateButton(int32_t line);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLines>(); }

private:
    void onBtnLineClicked(int32_t line);
    void zigzag(std::vector<Button*> buttons, bool leftSide) const;
    static bool sortByPos(const Button* a, const Button* b);

    std::vector<std::unique_ptr<Button>> m_pool;  ///< By line.
    Point m_buttonPosition;
    Size m_buttonSize;
    float m_fontSize = 25;
};
