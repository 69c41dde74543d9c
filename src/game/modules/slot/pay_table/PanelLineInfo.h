#pragma once

#include "ui/Panel.h"

#include <cstdint>
#include <vector>

class Label;
class PictureShowLine;

/// The pay table's page of numbered pay-line diagrams, which are the smaller the more lines the theme has.
class PanelLineInfo : public Panel {
public:
    bool postAttachedFromXml() override;

    /// Lays the page out for the current theme.
    void updateMaxBetLine();

protected:
    /// It draws as a panel does: what it shows is its diagrams and their numbers.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLineInfo>(); }

private:
    struct Grid;

    /// Diagrams and numbers are made on first use, in the order of their lines, and kept for the next theme.
    struct Entry {
        PictureShowLine* diagram;
        Label* number;
    };

    static const Grid& updateShowParameters(int32_t lineCount);
    const Entry& getEntry(int32_t line);
    void hidSurplusControl(int32_t lineCount);

    Panel* m_PanelCont = nullptr;
    std::vector<Entry> m_entries;
};
