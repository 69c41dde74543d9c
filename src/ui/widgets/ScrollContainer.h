#pragma once

#include "ui/IWindow.h"
#include "ui/action/ActionHandle.h"

class ScrollContainerParser;

/// A window onto content larger than itself. A drag moves the content and clicks nothing; on release it springs back
/// inside, or snaps to a page. Children are clipped to the container, and neither drawn nor hit outside it.
///
/// It raises SCROLL_READY_SCROLL when a drag starts, and SCROLL_ACTION_START and SCROLL_ACTION_STOP round a glide.
class ScrollContainer : public IWindow {
public:
    using Parser = ScrollContainerParser;

    static constexpr uint32_t SCROLL_STATE_HORIZONTAL = 1;
    static constexpr uint32_t SCROLL_STATE_VERTICAL = 2;
    static constexpr uint32_t SCROLL_STATE_PAGING = 4;
    static constexpr uint32_t SCROLL_STATE_LIMIT_TO_CONTENT = 8;  ///< A drag cannot pull the content beyond its ends.
    static constexpr uint32_t SCROLL_STATE_TRACKING = 16;         ///< A touch began here and has not ended.
    static constexpr uint32_t SCROLL_STATE_DEFAULT =
        SCROLL_STATE_HORIZONTAL | SCROLL_STATE_VERTICAL | SCROLL_STATE_PAGING;

    bool postAttachedFromXml() override;
    bool setWindowState(uint32_t bits, bool on) override;
    [[nodiscard]] bool isOnMe(Point point) const override { return isOnMyRect(point); }
    [[nodiscard]] CLIP_INFO_tag getScreenClipInfo() const override;

    /// Makes the content as large as the container and all of its children.
    virtual void updateContainer();
    virtual void setContentSize(Size size) { m_contentSize = size; }
    [[nodiscard]] Size getContentSize() const { return m_contentSize; }

    /// At least 1 each way, which it is at first.
    void setPageSize(Size size);
    [[nodiscard]] Size getPageSize() const { return m_pageSize; }
    [[nodiscard]] virtual int getNumPagesX() const;
    [[nodiscard]] int getNumPagesY() const;
    [[nodiscard]] virtual int getPageIndexX() const;
    [[nodiscard]] int getPageIndexY() const;
    /// The page that the last horizontal glide was heading for.
    [[nodiscard]] virtual int getNextScrollPageIndex() const;

    // These glide, no further than the content goes; false when that direction is not allowed.
    bool scrollToPositionX(float x);
    bool scrollToPositionY(float y);
    bool scrollToPageX(int page) { return scrollToPositionX(static_cast<float>(page) * m_pageSize.width); }
    bool scrollToPageY(int page) { return scrollToPositionY(static_cast<float>(page) * m_pageSize.height); }

    /// Whether a drag is moving the content.
    [[nodiscard]] bool isScrolling() const { return m_scrolling; }
    bool setScrollState(uint32_t bits, bool on) { return m_scrollState.set(bits, on); }
    [[nodiscard]] bool checkScrollState(uint32_t bits) const { return m_scrollState.has(bits); }

    void setScrollDuration(float seconds) { m_scrollDuration = seconds; }
    void setupTweenAndEase(TweenUtil::TWEEN_TYPE tween, TweenUtil::EASE_TYPE ease);
    /// How far a limited drag may still pull the content beyond its left and right ends.
    void setMaxScrollXOffset(float distance) { m_overscrollX = distance; }
    /// A finger must move further than this to drag; a glide shorter than this is a jump.
    void setActMoveOffset(int distance) { m_dragThreshold = static_cast<float>(distance); }
    /// Extends the clip to the left and upwards.
    void setClipRectOffset(Size extension) { changeRendered(m_clipExtension, extension); }

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ScrollContainer>(); }
    [[nodiscard]] bool choosesChild(const IWindow& child, Point origin) const override;
    bool onPreTouchBegin(Point point) override;
    bool onPreTouchMove(Point point) override;
    bool onPreTouchEnd(Point point) override;
    bool onPreTouchCancelled(Point point) override;

    /// Where the last horizontal glide was heading.
    [[nodiscard]] float getScrollTargetX() const { return m_scrollTargetX; }

private:
    /// Point::x or Point::y.
    using Axis = float Point::*;

    [[nodiscard]] Point getMaxScroll() const;
    [[nodiscard]] Point getFingerTravel() const;
    [[nodiscard]] Point limitToContent(Point travel) const;
    bool endTouch(Point travel);
    void adjustScrollPos(Point travel);
    [[nodiscard]] std::optional<float> getRestingPlace(Axis axis, float travel) const;
    void tweenScrollPos(Axis axis, float to);
    void setScrollOn(Axis axis, float value);

    BitFlags m_scrollState{SCROLL_STATE_DEFAULT};
    Size m_contentSize;
    Size m_pageSize{1, 1};
    Size m_clipExtension;
    float m_overscrollX = 0;
    float m_dragThreshold = 20;

    Point m_touchStart;
    Point m_scrollAtTouchStart;
    bool m_scrolling = false;

    float m_scrollDuration = 0.2f;
    TweenUtil::TWEEN_TYPE m_tween = TweenUtil::TWEEN_TYPE_QUINTIC;
    TweenUtil::EASE_TYPE m_ease = TweenUtil::EASE_OUT;
    float m_scrollTargetX = 0;
    ActionHandle m_glideX{this};
    ActionHandle m_glideY{this};
};
