#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "game/scene/SceneIds.h"

class Button;
class Label;
class PanelSetHeadIcon;
class PictureCoin;
class PictureCountTip;
class ProgressBarExp;
class SceneMgrEvent;
class UserImage;
struct HandlerRoleEvent;

/// The bar with the player's head, level and money. There is one, which the lobby owns; it moves itself to the top of
/// the lobby, the room, the slot machines and the event centre, and shows the buttons that each of them needs.
class PanelTopRoleInfo : public SoundPanel {
public:
    PanelTopRoleInfo();
    ~PanelTopRoleInfo() override;

    bool postAttachedFromXml() override;
    [[nodiscard]] bool isInited() const { return m_PanelSelHeadIcon != nullptr; }

    /// Goes on top of `screen`, unless it is there.
    void bindToScene(IWindow& screen, SCENE_IDS sceneId);

    // Where money flies to, in screen coordinates.
    [[nodiscard]] Point getPicCoinCenterPos() const;
    [[nodiscard]] Point getPicCashScreenPos() const;
    [[nodiscard]] Point getLblCoinScreenPos() const;
    [[nodiscard]] Point getLblCashScreenPos() const;

    void updateCoinAndCash();
    void updateLevelInfo();
    void updateHeadImage();
    /// Leaves the room; during a round it asks first.
    void showQuitGameAlert();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelTopRoleInfo>(); }

private:
    /// A child that the event centre's layout moves.
    struct Placed {
        IWindow* window = nullptr;
        Point home;
    };

    void bindChildren();
    void bindButtons();
    void bindRankFlag();
    void listenToHandlers();

    void onScreenSwitched(const SceneMgrEvent& event);
    void updateLayout(bool inEventCenter);
    void onCoinsCrinkle(const HandlerRoleEvent& event);
    void onHeadIconUploaded();

    void updateRewardTimer();
    void removeRewardTimer();
    void onTimer();
    void setRewardTime(int32_t seconds);

    void updateEventNum();
    void showEventMc(bool shown);

    void onBuyCashClicked();
    void onReturnClicked();

    Placed m_PanelCoin;
    Placed m_PanelCash;
    Placed m_BtnReturn;
    IWindow* m_PanelRoleInfo = nullptr;
    IWindow* m_PanelFuncs = nullptr;
    IWindow* m_PanelCashHint = nullptr;
    Label* m_LblCoin = nullptr;
    Label* m_LblCash = nullptr;
    Label* m_LblLevel = nullptr;
    Label* m_LblExp = nullptr;
    Label* m_LblLoginRewardTime = nullptr;
    PictureCoin* m_PicCoin = nullptr;
    PictureCoin* m_PicCash = nullptr;
    ProgressBarExp* m_ExpProgressBar = nullptr;
    UserImage* m_PicHead = nullptr;
    Button* m_BtnSetting = nullptr;
    Button* m_BtnStar = nullptr;
    Button* m_BtnRank = nullptr;
    Button* m_BtnTresureTree = nullptr;
    IWindow* m_PanelClip = nullptr;
    IWindow* m_PicEventBlock = nullptr;
    PictureCountTip* m_PicCountTipEventCenter = nullptr;
    std::unique_ptr<PanelSetHeadIcon> m_PanelSelHeadIcon;

    SCENE_IDS m_sceneId = SCENE_IDS::NONE;
    Point m_home;
    int64_t m_shownExp = 0;
    int64_t m_shownMaxExp = 0;
    int32_t m_rewardTimerId = 0;
    bool m_eventMcShown = false;
};
