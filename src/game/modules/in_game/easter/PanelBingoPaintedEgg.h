#pragma once

#include "game/modules/in_game/PanelBingo.h"
#include "game/modules/in_game/easter/PaintedEggMoveATL.h"

#include <deque>

/// The card of the easter room. The egg above each column drops through the cells that are daubed without a gap from
/// the top, and a win is celebrated only when an egg lies in its basket. It has no free centre and no bingo button.
class PanelBingoPaintedEgg : public PanelBingo {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] std::unique_ptr<PanelBingo> clone() const override { return cloneWindow(*this); }
    void reset() override;
    void releaseParticle() override;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingoPaintedEgg>(); }
    void initCenterLottery() override {}
    void onRespondButtonLotteryMarkEnd(ButtonLottery* cell) override;
    void playWinAct() override;

private:
    static constexpr int32_t kAboveCard = -1;

    struct Lane {
        explicit Lane(IEventDispatcher* card) : move(card) {}

        Picture* egg = nullptr;
        Picture* basket = nullptr;
        Point start;
        int32_t row = kAboveCard;  ///< Where the egg will lie when its moves have played.
        std::deque<PaintedEggMoveATL::INFO_tag> pending;
        TimeLineHandle move;
    };

    Lane& getLane(int32_t col) { return m_lanes[static_cast<size_t>(col)]; }
    Picture* takeFromGroup(std::string_view group, const std::string& id, int index);
    [[nodiscard]] Point getBtnLotteryPos(int32_t row, int32_t col);
    /// From where the column's egg will lie to `row`.
    [[nodiscard]] PaintedEggMoveATL::INFO_tag planMove(int32_t row, int32_t col);

    void playNextMoveATL(Lane& lane);
    void onPaintedEggMoveATLSkipOrEnd(Lane& lane, int32_t row);
    void stopMoves();
    void playPropBingoATL();
    void onPropBingoATLStart();
    /// Also when the drop is skipped.
    void onPropBingoATLStop();

    std::deque<Lane> m_lanes;
    bool m_eggInBasket = false;
    bool m_winPlayed = false;
    TimeLineHandle m_propBingo{this};
};
