#pragma once

#include "game/custom_controls/SoundPanel.h"

#include <array>

class BtnEnter1v1;

/// The duel room's page in place of buying cards: a tap on a stake starts the search for an opponent.
class Panel1v1BuyIn : public SoundPanel {
public:
    bool postAttachedFromXml() override;
    void setupUi();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Panel1v1BuyIn>(); }

private:
    static void enter(int32_t level);

    std::array<BtnEnter1v1*, 3> m_buttons{};
};
