#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "ui/action/ActionHandle.h"

class Label;

/// The page of the gems that can be collected once a day: a part for everybody, one for star members and one for
/// finished collections.
class PanelLoginReward : public SoundPanel {
public:
    bool postAttachedFromXml() override;

    /// `collectionShown` is the collection part as the player last saw it, `collectionNew` what it is now.
    void setupUi(int32_t normal, int32_t collectionShown, int32_t collectionNew, int32_t star, int32_t hours);
    /// `hours` are the whole hours until the next reward.
    void updateLoginTime(int32_t hours);
    /// Announces a collection part that has changed.
    void onShowActionFinished();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLoginReward>(); }

private:
    void playUpdateCollectionRewardsAnimation(int32_t to);
    void onCollectClicked();
    void onPlayCollectSuccAnimation();
    void onLoginRewardTimerOver();

    Label* m_LblNormalReward = nullptr;
    Label* m_LblStarReward1 = nullptr;
    Label* m_LblCollectionReward = nullptr;
    Label* m_LblCollectionRewardCover = nullptr;
    IWindow* m_FrameOfCollectionRewards = nullptr;
    IWindow* m_BtnCollect1 = nullptr;
    IWindow* m_BtnStar = nullptr;
    IWindow* m_VipLock = nullptr;
    Label* m_LblTime = nullptr;

    std::string m_timeText;  ///< With "%d" for the hours.
    int32_t m_collectionShown = 0;
    int32_t m_collectionNew = 0;
    ActionHandle m_announcement{this};
};
