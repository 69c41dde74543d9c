#pragma once

#include "ui/Panel.h"

class Picture;
class UserImage;

/// The duel's score beside the cards: each player's marker climbs a step for every bingo.
class PanelGame1v1 : public Panel {
public:
    static constexpr float kStepHeight = 62;

    bool postAttachedFromXml() override;
    void reset();
    /// The markers stand side by side on a tie, and otherwise both on the player's track.
    void updateBingoRank();
    void setOpponentHeadId(int32_t headId);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelGame1v1>(); }

private:
    Picture* m_PicSelf = nullptr;
    Picture* m_PicOpponent = nullptr;
    UserImage* m_HeadSelf = nullptr;
    UserImage* m_HeadOpponent = nullptr;
    Point m_selfStart;
    Point m_opponentStart;
};
