#pragma once

#include "game/modules/rank/HandlerRank.h"
#include "ui/Panel.h"

class Label;
class Picture;
class UserImage;

/// A player's head, name, rank and score on the current board. As it is, it serves as the player's own row.
class PanelCommonRankItemBase : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCommonRankItemBase>(); }

    /// The head is looked up only when the row is next drawn, so a row that nobody scrolls to downloads nothing.
    virtual void setPlayerRankInfo(const HandlerRank::PLAYER_RANK_INFO_tag& row);
    /// Shows the player's own name, rank and score in place of the record's.
    void updateSelfRank();

protected:
    struct HEAD_INFO_tag {
        bool pending = false;
        int64_t playerId = 0;
        int32_t headId = 0;
        std::string name;
    };

    void render(Point origin, IStyle::STATE state) override;

    HEAD_INFO_tag m_head;
    Label* m_LblSelfRank = nullptr;

private:
    void updateRankData(int32_t value);

    UserImage* m_UserImage = nullptr;
    Label* m_LblName = nullptr;
    Picture* m_PicRewardType = nullptr;
    Label* m_LblRewardValue = nullptr;
};
