#pragma once

#include "game/custom_controls/IconRoller.h"

/// Raised by the roller on itself.
struct PanelOpponentRollerEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(ROLL_END);
};

/// The heads that spin by while an opponent is sought. Its ids are those of the built-in heads.
class PanelOpponentRoller : public IconRoller {
public:
    static constexpr float ROLLING_BACK_SPEED = -1000;

    PanelOpponentRoller() : IconRoller(ROLLING_BACK_SPEED, 1) {}

    bool postAttachedFromXml() override;
    using IconRoller::getResultIcon;

protected:
    /// It draws as a panel does: what it shows is its icons, which it moves through their setters.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelOpponentRoller>(); }

private:
    std::unique_ptr<Picture> createIcon() const override;
    void showIcon(Picture& icon, int32_t id) const override;
    void onRollEnd() override { dispatchEvent(PanelOpponentRollerEvent(PanelOpponentRollerEvent::ROLL_END)); }
};
