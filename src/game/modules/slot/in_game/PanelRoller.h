#pragma once

#include "game/modules/slot/in_game/SlotGrid.h"
#include "ui/Panel.h"

#include <array>
#include <cstdint>
#include <vector>

class RollIcon;

/// Raised by a reel on itself.
struct PanelRollerEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(ROLL_END);  ///< It has come to rest. A reel that is reset on its way does not raise it.
};

/// One reel: a strip of four pictures that wrap round, of which the three rows show at rest. It rolls downwards, runs
/// half an icon past its place when it stops, and settles back.
///
/// The layout's child "m_Picture1" stands for the top row. The reel does not clip: its parent must.
class PanelRoller : public Panel {
public:
    using IconIds = std::vector<int32_t>;

    /// The turn of a wild on any reel.
    static const uint32_t ACTION_WILD_ROTATION;

    bool postAttachedFromXml() override;

    /// Fillers are drawn from `rollingIds` (without them, 1 to `count`) and the icons at rest from `resetIds` (without
    /// them, the same). Nothing happens for theme 0.
    void initIcons(int32_t themeId, int32_t count, const IconIds* rollingIds = nullptr,
                   const IconIds* resetIds = nullptr);
    /// Stops at once, on icons drawn at random.
    void reset();

    /// False while the reel moves. The speed factor goes back to 1.
    bool startRolling();
    bool setSpeedFactor(float factor);
    /// Begins to stop `stopTime` seconds after the start. A second call gives false and only changes that time.
    bool stopRolling(int32_t topIcon, int32_t middleIcon, int32_t bottomIcon, float stopTime);
    bool isRolling() const { return m_state != State::Idle; }
    /// Seconds since the start.
    float getRollingTime() const { return m_run.elapsed; }
    float getStopTime() const { return m_run.stopTime; }

    // The rows, 0 to 2 from the top. Any other is ignored.

    /// Where the row's icon is at rest.
    Point getIconScreenPosition(int32_t row) const;
    Point getIconScreenCenterPosition(int32_t row) const { return getIconScreenPosition(row) + halfOf(m_iconSize); }
    /// Null for a row that does not exist.
    RollIcon* getRowIcon(int32_t row) const;
    bool setSpecialIcon(int32_t row, int32_t iconId);
    void showIcon(int32_t row, bool visible);
    void showAllIcon(bool visible);

    void runWildIconAnimation(int32_t row);
    void removeWildAction();

    void playRollEndSfx();
    void stopSfx();

protected:
    /// It draws as a panel does: what it shows is its icons.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRoller>(); }

private:
    enum class State { Idle, Rolling, StopRequested, Stopping, RollingBack };

    /// The one above the top row is hidden at rest.
    static constexpr int32_t kSlots = SlotGrid::kRows + 1;

    /// One roll, in seconds and pixels.
    struct Run {
        float elapsed = 0;
        float stopTime = 0;
        float stopLeft = 0;
        float rollBackLeft = 0;
        float speedFactor = 1;
        std::array<int32_t, kSlots> stopIcons{};  ///< As they come in: the bottom row first, the hidden slot last.
        int32_t nextStopIcon = 0;
    };

    void update(const SystemEvent& event);
    void updateRollingDownIcons(float dt);
    void beginStopping();
    void updateStopRollingIcons(float dt);
    void updateRollingBackIcons(float dt);
    float calculateStopingDist() const;
    float calculateRollingBackDist() const { return m_iconSize.height / 2; }

    /// A picture that leaves at the bottom comes back at the top, showing the icon that `nextIcon` gives.
    void moveIcons(float distance, int32_t (PanelRoller::*nextIcon)());
    void placeAtRest(int32_t slot, int32_t iconId);
    void becomeIdle();
    float stripHeight() const { return kSlots * m_iconSize.height; }

    int32_t getRandomRollingIconId();
    int32_t getRandomResetIconId();
    int32_t getNextStopIconId();

    Point m_base;  ///< The top left of the hidden slot.
    Size m_iconSize;
    int32_t m_themeId = 0;
    IconIds m_rollingIds;
    IconIds m_resetIds;
    std::vector<RollIcon*> m_slots;  ///< Empty when the layout is broken.
    State m_state = State::Idle;
    Run m_run;
    uint32_t m_landingSound = 0;
};
