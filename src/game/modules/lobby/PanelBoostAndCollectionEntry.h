#pragma once

#include "game/custom_controls/SoundPanel.h"

class PictureCountTip;

/// The view of the lobby's last tab: a choice between the boosts and the collections.
class PanelBoostAndCollectionEntry : public SoundPanel {
public:
    enum MODE { MODE_BOOSTS, MODE_COLLECTIONS };

    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBoostAndCollectionEntry>(); }

    /// Raises EVENT_CLICK_ITEM.
    void selectMode(MODE mode);

    /// What a mode's badge shows: how much is waiting there.
    static int countWaiting(MODE mode);

private:
    void updateBadges();

    PictureCountTip* m_PicCountBoost = nullptr;
    PictureCountTip* m_PicCountCollection = nullptr;
};

/// Raised by the entry on itself.
struct PanelBoostAndCollectionEntryEvent : IEvent {
    explicit PanelBoostAndCollectionEntryEvent(PanelBoostAndCollectionEntry::MODE chosen)
        : IEvent(EVENT_CLICK_ITEM), mode(chosen)
    {}

    EVENT_ID(EVENT_CLICK_ITEM);

    PanelBoostAndCollectionEntry::MODE mode;
};
