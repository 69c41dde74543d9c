#pragma once

#include "game/modules/in_game/PanelBingo.h"

/// The card of a stage. Whatever the stage has put beneath or above its cells goes with the round.
class PanelBingoPve : public PanelBingo {
public:
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }

    void reset() override
    {
        PanelBingo::reset();
        m_PanelBottom->removeAllChildren();
        m_PanelTop->removeAllChildren();
    }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoPve>(); }
};
