#pragma once

#include "ui/Panel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Picture;

/// A column of two pictures that spins downwards, overshoots the icon that it is told to stop on, and rolls back.
/// The layout's child "m_Picture1" marks the place of the icon in view; the parent is expected to clip.
class IconRoller : public Panel {
public:
    static constexpr float ROLLING_DOWN_SPEED = 2000;  ///< Pixels a second.

    bool postAttachedFromXml() override;

    /// `rolling` are the ids that pass by, and the last of `resting` shows at rest. An empty `rolling` is 1 to `count`,
    /// an empty `resting` the same as `rolling`.
    void initIcons(int32_t count, std::vector<int32_t> rolling = {}, std::vector<int32_t> resting = {});
    /// Comes to rest at once.
    void reset();
    /// False unless it is at rest.
    bool startRolling();
    /// Stops on `id`, beginning no sooner than `minimumTime` after the start. False unless it is spinning freely.
    bool stopRolling(int32_t id, float minimumTime);

    bool isRolling() const { return m_state != State::Idle; }
    /// Lasts until the next start.
    void setSpeedFactor(float factor) { m_speedFactor = factor; }

protected:
    /// It draws as a panel does: it moves its icons through their setters.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<IconRoller>(); }
    /// `backSpeed` is in pixels a second, negative for upwards. `blankId` passes by while there is no other.
    IconRoller(float backSpeed, int32_t blankId) : m_backSpeed(backSpeed), m_blankId(blankId) {}

    virtual std::unique_ptr<Picture> createIcon() const = 0;
    virtual void showIcon(Picture& icon, int32_t id) const = 0;
    /// It has reached its lowest point, and is about to roll back.
    virtual void onOvershot() {}
    virtual void onReset() {}
    virtual void onRollEnd() = 0;

    /// The one in view while at rest.
    Picture* getResultIcon() const { return m_icons[1]; }

private:
    enum class State { Idle, Rolling, StopRequested, Stopping, RollingBack };

    int32_t drawId() const;
    int32_t nextStopId();
    float offsetOf(const Picture& icon) const;
    void showAtRest(int32_t above, int32_t inView);
    void comeToRest();

    void update(const SystemEvent& event);
    void moveDown(float step);
    void beginStopping();
    void stopBy(float step);
    void rollBack(float step);

    const float m_backSpeed;
    const int32_t m_blankId;
    Point m_base;  ///< One icon above the one in view.
    float m_iconHeight = 1;
    std::array<Picture*, 2> m_icons{};
    std::vector<int32_t> m_rollingIds;
    std::vector<int32_t> m_restingIds;

    State m_state = State::Idle;
    float m_elapsed = 0;
    float m_minimumTime = 0;
    float m_speedFactor = 1;
    float m_distanceLeft = 0;            ///< Of the stopping run, and then of the roll back.
    std::array<int32_t, 2> m_stopIds{};  ///< The target, and the icon above it.
    size_t m_nextStop = 0;
};
