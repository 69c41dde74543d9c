#pragma once

#include "ui/IWindow.h"

#include <cstdint>
#include <utility>

class ProgressBarHParser;

/// A bar that its inner style fills from the left; the background style is the track.
class ProgressBarH : public IWindow {
public:
    using Parser = ProgressBarHParser;

    ProgressBarH();

    /// `current` is limited to `maximum`.
    virtual bool setProgress(int current, int maximum);
    /// The filled fraction, 0 to 1.
    [[nodiscard]] float getProgressPercent() const { return m_percent; }

    bool setInnerStyle(std::string_view name);
    [[nodiscard]] const IGraphicsStyle* getInnerStyle() const { return m_innerStyle; }
    /// Only kept for the caller; it is never drawn.
    bool setOuterStyle(std::string_view name);
    [[nodiscard]] const IGraphicsStyle* getOuterStyle() const { return m_outerStyle; }

    /// What `setProgress` takes for counts in 64 bits, such as experience: past the range of `int` both are divided
    /// alike, which keeps the fraction that a plain cast would scramble.
    [[nodiscard]] static std::pair<int, int> fitRange(int64_t current, int64_t maximum);
    /// 0 for a `current` of 0 or less.
    [[nodiscard]] static float calculateProgressPercent(float current, float maximum);

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ProgressBarH>(); }
    void render(Point origin, IStyle::STATE state) override;
    /// Draws the inner style `width` wide. Below the style's best width it is drawn at that width, and cut to
    /// `width` and the best height, rather than squeezed.
    void renderFill(Point origin, IStyle::STATE state, float width) const;

    int m_maximum = 100;
    int m_current = 0;
    float m_percent = 0;

private:
    const IGraphicsStyle* m_innerStyle;
    const IGraphicsStyle* m_outerStyle = nullptr;
};
