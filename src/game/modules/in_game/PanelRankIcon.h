#pragma once

#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

class LabelBMFont;
class UserImage;

/// Raised by an icon on itself.
struct PanelRankIconEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_RANK_CHANGE);  ///< Its entry animation is over.
};

/// One winner of the round: the head and the place.
class PanelRankIcon : public Panel {
public:
    bool postAttachedFromXml() override;

    /// Without a built-in head (an id below 1) the player's own picture is fetched.
    void setPlayerInfo(int64_t playerId, int32_t rank, int32_t headId);
    void clear();
    [[nodiscard]] int64_t getPlayerId() const { return m_playerId; }
    [[nodiscard]] int32_t getRank() const { return m_rank; }

    void playAnimIn();
    void playChangeParticle(bool inView);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRankIcon>(); }

private:
    UserImage* m_PicHeadIcon = nullptr;
    LabelBMFont* m_LblRank = nullptr;
    int64_t m_playerId = 0;
    int32_t m_rank = 0;
    ActionHandle m_entry{this};
    ActionHandle m_sparkle{this};
};
