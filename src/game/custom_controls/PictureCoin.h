#pragma once

#include "base/Clock.h"
#include "ui/widgets/Picture.h"

#include <optional>

/// A money icon that pops when money arrives.
class PictureCoin : public Picture {
public:
    /// Pops the icon, with a sound; at most ten times a second.
    void hint();

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PictureCoin>(); }
    void render(Point origin, IStyle::STATE state) override;

private:
    void onUpdate(const SystemEvent& event);

    float m_pulse = 1;  ///< Runs down from 1.5 to 1, in seconds.
    float m_drawScale = 1;
    std::optional<Clock::Duration> m_lastHint;
};
