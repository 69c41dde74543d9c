#pragma once

#include "engine/Ref.h"
#include "game/effects/RisingReward.h"
#include "game/modules/game_events/BrakingRun.h"
#include "game/modules/game_events/daily/DayStrip.h"
#include "ui/Panel.h"

class Label;
class MovieClipParticle;
class Picture;
class ProgressBarH;
struct HandlerLobbyEvent;

/// The page of the seven-day wheel. Each day of a visit grants spins; a spin pays cash and fills the bar towards a
/// special reward. The cash is kept from the top bar until the wheel has stopped.
class Panel7DayReward : public Panel {
public:
    Panel7DayReward();
    ~Panel7DayReward() override;

    bool postAttachedFromXml() override;

    void setupUi();
    /// The prize of the last spin.
    [[nodiscard]] int32_t getBonus() const { return m_bonus; }
    /// The segment under the pointer once the wheel has turned that many degrees.
    [[nodiscard]] static size_t rotationToIndex(float angle, size_t segments);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Panel7DayReward>(); }
    bool onKeyPressed(KEY_CODE code) override { return code == KEY_CODE::BACK; }

private:
    void bindWheel(IWindow& panel);
    void bindSpecialReward(IWindow& panel);
    void listenToLobby();

    void writeWheelValues();
    void showDays();
    void updateUi();
    void updateButtons();
    void updateSpecialReward();
    void showSpinAction(bool show);
    void showSpecialRewardButtonAction(bool show);
    void showSpecialRewardAction(const std::string& amount, std::string_view icon, Point start);

    void onSpinClicked();
    void onSpinAck();
    void spin(float target, float linearTime, float easeTime);
    void onSystemUpdate(const SystemEvent& event);
    void stopSpin();
    void claimRewrad();
    void onSpecialRewardClicked();
    void onScheduleAck(const HandlerLobbyEvent& event);

    void onAddTimer();
    void removeRewardTimer();
    void setRewardTime(int32_t seconds);

    IWindow* m_BtnReceive = nullptr;
    Label* m_LblReward = nullptr;
    IWindow* m_BtnSpin = nullptr;
    IWindow* m_BtnStar = nullptr;
    IWindow* m_PicWheel = nullptr;
    IWindow* m_PicSpin = nullptr;
    Label* m_LblSpinCount = nullptr;
    IWindow* m_PicIndicatorLight = nullptr;
    IWindow* m_PicIndicatorDark = nullptr;
    IWindow* m_PicSpinAll = nullptr;
    IWindow* m_PicStarAll = nullptr;
    IWindow* m_PanelCountDown = nullptr;
    Label* m_LblCountDownTime = nullptr;
    IWindow* m_BtnSpecialReward = nullptr;
    IWindow* m_PanelSpecialMC = nullptr;
    Label* m_LblPercent = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    IWindow* m_LblBonusText = nullptr;
    IWindow* m_LblBonusReady = nullptr;
    IWindow* m_PanelSpecialRewardShow = nullptr;
    Label* m_LblSpecialRewardCount = nullptr;
    Picture* m_PicSpecialReward = nullptr;
    LayoutXml m_valueLayout;
    DayStrip m_days;
    Point m_rewardShowHome;

    BrakingRun m_run;  ///< In degrees.
    bool m_spinning = false;
    bool m_claimed = false;  ///< While the prize rises.
    int32_t m_shownValue = 0;
    int32_t m_bonus = 0;
    int32_t m_total = 0;
    int32_t m_shownDay = 0;
    int32_t m_timerId = 0;
    engine::Ref<MovieClipParticle> m_specialGlow;
    ActionHandle m_spinPulse{this};
    RisingReward m_rise{this};
};
