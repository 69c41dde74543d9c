#pragma once

#include "engine/Ref.h"
#include "ui/Geometry.h"
#include "ui/action/ActionHandle.h"
#include "ui/action/IAction.h"

#include <array>
#include <optional>
#include <vector>

class ActionCombine;
class PictureCountTip;
class TimeLine;

/// Drives the lobby's two side bars and the top bar's star. On the left, the icons of the rewards that are waiting
/// take turns in one frame. It is no window and owns none.
class QuickBarControl : public IEventDispatcher {
public:
    /// By the name of its button.
    enum ICON { ICON_FIRST_RECHARGE, ICON_LOGIN_REWARD, ICON_DAILY_BONUS, ICON_COUNT };

    void initialize(IWindow& lobby, IWindow& topBar);

    void updateNewRewardsCounts();
    void updateStarState();
    /// Shows that icon alone; with nothing, the icons take turns again.
    void setModeInfo(std::optional<ICON> stayOn);
    /// A step that keeps the login reward's icon in the frame for as long as its children run.
    engine::Ref<TimeLine> getStayInLoginIconATL();

    void onEnterScreen() { updateNewRewardsCounts(); }
    void onExitScreen() { stopFlip(); }
    void playSlideOutAct(ActionCombine& combine) const;
    void playSlideInAct(ActionCombine& combine) const;

    // Where rewards fly to, in screen coordinates.
    [[nodiscard]] Point getStarBtnScreenPos() const;
    [[nodiscard]] Point getIconCenterScreenPos() const;

private:
    struct Bar {
        IWindow* window = nullptr;
        Point home;
        Point hidden;
    };

    void listenToHandlers();
    void showBonusClip(bool shown);
    void calculateNeedFlipIcon();
    void startFlip();
    void stopFlip();
    void updateFlip();
    static ActionPtr actFlipIcon(IWindow* from, IWindow* to);

    std::array<Bar, 2> m_bars;
    std::array<IWindow*, ICON_COUNT> m_icons{};
    IWindow* m_PicBorder = nullptr;
    IWindow* m_PanelSweep = nullptr;
    IWindow* m_BtnStar = nullptr;
    IWindow* m_PicStar = nullptr;
    PictureCountTip* m_PicCountTipDailyRewards = nullptr;
    PictureCountTip* m_PicCountTipEarnCoins = nullptr;
    PictureCountTip* m_PicCountTipStar = nullptr;

    std::vector<IWindow*> m_flipList;  ///< The first is in the frame.
    std::optional<ICON> m_stayOn;
    int32_t m_flipTimerId = 0;
    bool m_bonusClipShown = false;
    ActionHandle m_flip{this};
};
