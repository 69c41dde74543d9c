#pragma once

#include "ui/Geometry.h"
#include "ui/action/ActionHandle.h"

#include <deque>
#include <vector>

class PanelBingo;

/// The order in which more than two cards stand. A card that has finished goes to the end, so that those still in play
/// slide into view.
class CardSwitch : public IEventDispatcher {
public:
    /// By card index. They must live until they are replaced here.
    void setPanelBingos(std::vector<PanelBingo*> cards) { m_cards = std::move(cards); }
    /// From one card to the next.
    void setGapSize(Size gap) { m_gap = gap; }
    /// Starts over in the order of the indexes, dropping any switch that runs or waits.
    void setCardNum(int32_t count);

    /// The card's position; -1 for a card that is not in the order.
    [[nodiscard]] int32_t getSortIndexByCardIndex(int32_t card) const;
    /// The card at that position; 0 outside the order.
    [[nodiscard]] int32_t getSortIndex(int32_t position) const;
    [[nodiscard]] PanelBingo* getPanelBingo(int32_t card) const;

    /// Sends the card to the end, if that brings a playing card into view. It waits for a switch that is running.
    void playSwitchCardAct(int32_t card);

private:
    [[nodiscard]] bool hasPlayingCardBehind(int32_t position) const;
    void playQueued();

    std::vector<PanelBingo*> m_cards;
    std::vector<int32_t> m_order;
    std::deque<int32_t> m_queue;
    Size m_gap;
    ActionHandle m_slide{this};
};
