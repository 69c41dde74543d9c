#pragma once

#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "ui/action/ActionHandle.h"

struct BgScrollContainerEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(FIRST_TOUCHED);
};

/// A list that starts folded and slides its background open at the first touch. From then on it clips nothing, and
/// its background scrolls with the items.
class BgScrollContainer : public DynamicallyScrollContainer {
public:
    BgScrollContainer();

    /// Folds the list again and scrolls it to its start.
    void reset();

    void setContentSize(Size size) override;
    /// At any height within its width, since the open list overflows its rectangle.
    [[nodiscard]] bool isOnMe(Point point) const override;
    [[nodiscard]] CLIP_INFO_tag getScreenClipInfo() const override;

protected:
    void render(Point origin, IStyle::STATE state) override;
    /// What lies on the screen, or in the margins above and below the design screen, as the open list clips nothing.
    [[nodiscard]] bool choosesChild(const IWindow& child, Point origin) const override;
    bool onPreTouchBegin(Point point) override;

private:
    enum class Phase { FOLDED, SLIDING, OPEN };

    static constexpr float kStartOffset = -30;
    static constexpr float kExtraHeight = 100;

    Phase m_phase = Phase::FOLDED;
    float m_offset = kStartOffset;
    ActionHandle m_slide{this};
};
