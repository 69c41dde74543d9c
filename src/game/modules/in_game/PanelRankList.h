#pragma once

#include "base/Clock.h"
#include "game/modules/in_game/PanelRankIcon.h"

#include <array>

class ScrollContainer;
struct HandlerGameEvent;

/// The round's winners in the order of their places. The first three places show as placeholders until they are taken.
class PanelRankList : public Panel {
public:
    bool postAttachedFromXml() override;

    /// An icon outside the list that shows the latest winner.
    void setRecentBingoPlayer(PanelRankIcon* icon) { m_recent = icon; }
    /// Lists those who have won in the running round so far, and starts following it.
    void initRankList();
    /// Stops, and empties the list.
    void resetRankList();

    /// Whether the place's row is not scrolled out above.
    [[nodiscard]] bool isCurrPage(int32_t rank) const;
    /// Takes out the player's first icon; false when there is none.
    bool removeRankInfo(int64_t playerId);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRankList>(); }

private:
    void onBingo(const HandlerGameEvent& event);
    /// Null when the event tells of no winner.
    PanelRankIcon* insertWinner(const HandlerGameEvent& event);
    void playRankChangeSfx(int32_t rank);

    ScrollContainer* m_ScrollContainer = nullptr;
    std::unique_ptr<PanelRankIcon> m_PanelRankIconTemplate;
    std::array<Panel*, 3> m_placeholders{};
    std::vector<PanelRankIcon*> m_icons;
    WeakRef<PanelRankIcon> m_recent;
    float m_rowHeight = 0;
    std::optional<Clock::Duration> m_lastSound;
};
