#pragma once

#include "game/custom_controls/IconRoller.h"

/// Raised by a roller on itself.
struct PanelPropRollerEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(ROLL_END);
};

/// One of the boost shop's rollers. Its ids are those of props.
class PanelPropRoller : public IconRoller {
public:
    static constexpr float ROLLING_BACK_SPEED = -625;

    PanelPropRoller() : IconRoller(ROLLING_BACK_SPEED, 0) {}

    Picture* getResultPropIcon() const { return getResultIcon(); }

protected:
    /// It draws as a panel does: what it shows is its icons, which it moves through their setters.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelPropRoller>(); }

private:
    std::unique_ptr<Picture> createIcon() const override;
    void showIcon(Picture& icon, int32_t id) const override;
    void onOvershot() override;
    void onReset() override;
    void onRollEnd() override { dispatchEvent(PanelPropRollerEvent(PanelPropRollerEvent::ROLL_END)); }

    uint32_t m_sound = 0;
};
