#pragma once

/// The motion of a prize wheel: a steady speed, and then steady braking to a stop exactly on the target.
class BrakingRun {
public:
    /// A run that is over.
    BrakingRun() = default;
    BrakingRun(float target, float cruiseSeconds, float brakingSeconds)
        : m_target(target), m_cruise(cruiseSeconds), m_braking(brakingSeconds)
    {}

    void advance(float seconds) { m_elapsed += seconds; }

    [[nodiscard]] float getElapsed() const { return m_elapsed; }
    [[nodiscard]] bool isOver() const { return m_elapsed >= m_cruise + m_braking; }

    [[nodiscard]] float getPosition() const
    {
        if (isOver())
            return m_target;
        const float speed = 2 * m_target / (2 * m_cruise + m_braking);
        if (m_elapsed <= m_cruise)
            return speed * m_elapsed;
        const float left = m_cruise + m_braking - m_elapsed;
        return m_target - speed * left * left / (2 * m_braking);
    }

private:
    float m_target = 0;
    float m_cruise = 0;
    float m_braking = 0;
    float m_elapsed = 0;
};
