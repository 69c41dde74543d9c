/*
 * A row that shows a winner's name beside the reward, both set together by setPlayInfo.
 */
#pragma once

#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/in_game/jackpot/HandlerJackpot.h"
#include "ui/widgets/Label.h"

/// One winner of the jackpot, and what they won.
class PanelJackpotRankItem : public Panel {
public:
    bool postAttachedFromXml() override
    {
        m_RwardItem = requireChild<PanelCommonRewadItem>("m_RwardItem");
        m_LblName = requireChild<Label>("m_LblName");
        return true;
    }
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelJackpotRankItem>(); }

    // Needs the widgets bound by postAttachedFromXml. Both are overwritten, so a reused row keeps
    // nothing of its last winner.
    void setPlayInfo(const HandlerJackpot::JACKPOT_RANK_INFO_tag& winner)
    {
        m_LblName->setText(winner.name);
        m_RwardItem->setReward(winner.reward);
    }

private:
    PanelCommonRewadItem* m_RwardItem = nullptr;
    Label* m_LblName = nullptr;
};
