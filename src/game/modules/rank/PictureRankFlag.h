#pragma once

#include "game/modules/rank/HandlerRank.h"
#include "ui/widgets/Picture.h"

class Label;

/// An arrow that tells whether the player last rose or fell on a board; nothing before the first change.
class PictureRankFlag : public Picture {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PictureRankFlag>(); }
    /// The label, if any, that shows by how many places.
    void setChangeLbl(Label* label) { m_changeLabel = label; }
    void setRankInfo(const HandlerRank::SELF_RANK_DATA_tag& standing);
    [[nodiscard]] bool isChange() const { return m_changed; }

private:
    Label* m_changeLabel = nullptr;
    bool m_changed = false;
};
