#pragma once

#include "game/modules/collection/HandlerCollection.h"
#include "ui/Panel.h"
#include "ui/timeline/TimeLineHandle.h"

#include <array>

class FlipPicture;
class Label;
class Picture;

/// The card of one room's set. Its front shows the items, or the reward once that can be claimed; its back tells what
/// the set pays. It raises TOUCH_EVENT_END for a touch on the front.
class PanelCollectionDetail : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelCollectionDetail>(); }

    /// The card follows the group from then on.
    void setCollectionGroupInfo(int32_t collectId);
    [[nodiscard]] int32_t getCollectId() const { return m_collectId; }

    /// Turns the card to its back, or to its front.
    void showHelp(bool shown);
    /// Turns the title.
    void playHint();

private:
    using Group = HandlerCollection::COLLECTION_INFO_tag;

    struct Slot {
        /// 0 leaves the slot empty.
        void showItem(int32_t itemId) const;

        Picture* picture = nullptr;
        Picture* silhouette = nullptr;  ///< Covers the picture while the item is missing.
        IWindow* panel = nullptr;
        Label* count = nullptr;
    };

    void bindFront();
    void bindBack();
    void bindInfo();
    [[nodiscard]] const Group* findGroup() const;
    void onCollectionUpdate(const HandlerCollectionEvent& event);
    void updateCollectionInfo();
    void updateRewards(const Group& group);
    void onSetTouched() const;
    void onProgressTouched() const;
    void onBtnCollectClicked();

    IWindow* m_PanelFront = nullptr;
    IWindow* m_PanelBack = nullptr;
    IWindow* m_PanelCollectionShow = nullptr;
    IWindow* m_PanelClaimRewards = nullptr;
    IWindow* m_PicInfo = nullptr;
    Label* m_LblRewards = nullptr;
    Label* m_LblRewardsHelp = nullptr;
    Label* m_LblCollectionProgress = nullptr;
    Label* m_LblCurrSet = nullptr;
    FlipPicture* m_PicTitle = nullptr;
    std::array<Slot, 6> m_slots;

    int32_t m_collectId = 0;
    bool m_helpShown = false;
    TimeLineHandle m_claim{this};
};
