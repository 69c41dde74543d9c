#pragma once

#include "protocol/ScratchMessages.h"
#include "ui/Panel.h"

class Label;
class PanelCommonRewadItem;
class Picture;
class UserImage;

/// A player in the scratch-card tournament's ranking, with the prize that the rank would win.
class PanelTournamentRankItem : public Panel {
public:
    /// The ranks that have a picture of their own.
    static constexpr int32_t kMedals = 3;

    bool postAttachedFromXml() override;
    virtual void setPlayerInfo(const MsgScratchInfo::_ST_RANK_REWARD& row);
    /// A place that nobody holds.
    void reset();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelTournamentRankItem>(); }

private:
    UserImage* m_PicHeadIcon = nullptr;
    Picture* m_PicRank = nullptr;
    PanelCommonRewadItem* m_RwardItem = nullptr;
    Label* m_LblName = nullptr;
};

/// A row of the whole ranking: it also has the score, and a number for a rank without a medal.
class PanelTournamentRankItemSearch : public PanelTournamentRankItem {
public:
    bool postAttachedFromXml() override;
    void setPlayerInfo(const MsgScratchInfo::_ST_RANK_REWARD& row) override;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelTournamentRankItemSearch>(); }

private:
    Label* m_LblRank = nullptr;
    Label* m_LblScore = nullptr;
};
