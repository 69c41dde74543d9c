#pragma once

#include "engine/Ref.h"
#include "game/modules/prop/HandlerProp.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

#include <deque>
#include <string>

class Button;
class Label;
class MovieClipParticle;
class Picture;
class ProgressHighLightBar;

/// The boost gauge of the bingo table. Each change of the handler's state becomes one animated step, and the steps
/// wait for each other.
class PanelPropInfo : public Panel {
public:
    static constexpr float SPEED_FIRE_PROGRESS = 0.5f;  ///< Gauge lengths a second.
    static constexpr float TIME_MAX_PROGRESS = 1.4f;

    PanelPropInfo();
    ~PanelPropInfo() override;

    bool postAttachedFromXml() override;
    void onEnterPanel() override;
    void onExitPanel() override;

    /// Drops the waiting steps and the ready look; `full` also empties the gauge. A running step goes on.
    void reset(bool full);
    /// Finds out whether the present room allows boosts.
    void updateMode();

    /// The icon of the boost that was ready last.
    const std::string& getPropPieceId() const { return m_propPieceId; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelPropInfo>(); }

private:
    using PROP_STATE = HandlerProp::PROP_STATE;

    struct STATE_SWITCH_INFO_tag {
        float progress = 0;
        PROP_STATE state = PROP_STATE::NONE;
        int32_t propId = 0;
    };

    void onChangeState();
    void setState(PROP_STATE state);
    void startNewAction();
    ActionPtr chargingStep(float progress);
    ActionPtr readyStep(int32_t propId);
    ActionPtr coolDownStep();
    ActionPtr actBatteryProgress(float from, float to, PROP_STATE state, float duration = 0);
    ActionPtr callNextFrame(void (PanelPropInfo::*function)());

    void showCoolDownLook();
    void showChargingLook();
    void showEmptyGauge();
    void setGauge(float value);
    void setCoolDownBar(float value);
    void updateActivedState(int32_t propId);
    void updateLabelState(PROP_STATE state);
    void showLightning(bool shown);

    void startReadyLoop();
    void startReadyEffects();
    ActionPtr blinkGauge();
    ActionPtr throbLabel();
    void showNewbieHint();

    void onBtnUseClicked();

    Button* m_BtnUse = nullptr;
    Button* m_BtnBuy = nullptr;
    Label* m_LblState = nullptr;
    Picture* m_PicPropIcon = nullptr;
    IWindow* m_PanelCoolDown = nullptr;
    IWindow* m_PanelReadyUse = nullptr;
    ProgressHighLightBar* m_PanelAddProgress = nullptr;
    IWindow* m_PicCharging = nullptr;
    IWindow* m_PicHintProp = nullptr;
    IWindow* m_PicNoBoost = nullptr;
    engine::Ref<MovieClipParticle> m_progressClip;
    engine::Ref<MovieClipParticle> m_lightningClip;

    std::deque<STATE_SWITCH_INFO_tag> m_steps;
    float m_shownProgress = 0;
    bool m_waitingForPurchase = false;
    bool m_noBoostRoom = false;
    std::string m_propPieceId;
    ActionHandle m_step{this};
    ActionHandle m_readyLoop{this};
    ActionHandle m_hintBlink{this};
};
