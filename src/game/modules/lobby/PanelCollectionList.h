#pragma once

#include "game/custom_controls/Carousel.h"
#include "game/modules/collection/PanelCollectionDetail.h"

/// The carousel of the rooms' collection sets. It keeps the background on the theme of the set in the middle.
class PanelCollectionList : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCollectionList>(); }

    /// Fills the cards anew and goes back to the first.
    void initCollectionList();
    void onEnter();
    /// Scrolls to the first set that can be claimed, and returns its page; -1 when there is none.
    int selectCanCollectItem();
    /// Turns the title of the set in the middle.
    void playHint();

private:
    void onPageReached();
    void onItemTouched(const PanelCollectionDetail& item);
    void setNextThemeBgRes(int page);

    Carousel<PanelCollectionDetail> m_carousel;
};
