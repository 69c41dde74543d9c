#pragma once

#include "game/modules/in_game/CardSwitch.h"
#include "game/modules/in_game/PanelBingo.h"

class PanelPagePoints;
class ScrollContainer;

/// The player's cards on the table, and where they stand. One is centred. Of two, a finished one shrinks into the
/// corner. More than two are paged, and a finished one goes to the end.
///
/// Cards are kept from round to round for as long as the theme stays.
class CardStrip : public IEventDispatcher {
public:
    static constexpr int32_t kMostCards = 8;
    static constexpr float SCALE_CARD = 0.27f;

    /// The windows must outlive the strip. `container` holds "m_BtnSwitchMask".
    CardStrip(ScrollContainer& container, PanelPagePoints& dots, Panel& effectLayer);
    ~CardStrip() override;

    /// Drops the cards of another theme, if there are any. Its templates must have been loaded.
    void resetTheme(int32_t resId);
    /// Shows so many cards, each in its own place.
    void initBingoList(int32_t count);

    /// All that have been made, of which those beyond the round's count are hidden.
    [[nodiscard]] const std::vector<std::unique_ptr<PanelBingo>>& getCards() const { return m_cards; }
    /// Null for a card that has not been made.
    [[nodiscard]] PanelBingo* getCard(int32_t card) const;
    /// Whether the card is in view, or the next to come into it.
    [[nodiscard]] bool isInCurrPage(int32_t card) const;

    /// The action that makes room for the board of called numbers, or takes the room back. Null when the cards stand
    /// clear of the board anyway.
    [[nodiscard]] ActionPtr moveAside(bool aside, float duration) const;

private:
    [[nodiscard]] bool isPaging() const { return m_count > 2; }
    bool createBingoPanel();
    void updateLayout();

    void onPageChanged();
    void onPreMark(const PanelBingoEvent& event) const;
    void onBingoOver(const PanelBingoEvent& event);
    void onSwitchPanel(const PanelBingoEvent& event);
    void switchBingoedPanel(PanelBingo& card, bool shrink);
    void coverShrunkCard(PanelBingo& card, bool cover);

    ScrollContainer& m_container;
    PanelPagePoints& m_dots;
    Panel& m_effectLayer;
    std::unique_ptr<Button> m_BtnSwitchMask;  ///< Hit tests ignore scale, so it takes the taps of the shrunk card.
    std::vector<std::unique_ptr<PanelBingo>> m_cards;
    CardSwitch m_cardSwitch;
    int32_t m_count = 0;
    int32_t m_resId = 0;

    Point m_home;
    Size m_cellSize;
    Point m_singlePos;
    Point m_shrunkPos;

    PanelBingo* m_shrunk = nullptr;
    ActionHandle m_switchAct{this};
};
