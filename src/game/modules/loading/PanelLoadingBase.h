#pragma once

#include "ui/Panel.h"

#include <string>

struct SystemEvent;

struct PanelLoadingEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(LOADING_COMPLETE);
};

/// A loading panel's progress. The shown fraction creeps towards LoadingMgr's target and never passes it; half a
/// second after it has reached 1 the panel raises LOADING_COMPLETE.
class PanelLoadingBase : public Panel {
public:
    static constexpr float LOADING_SPEED = 0.3f;  ///< Of the whole, per second.

    /// Starts from 0 at normal speed. A panel that is running just goes on.
    void startLoading();
    void endLoading();
    /// Stops a running panel where it is, without completing.
    void abandonLoading();
    void setSpeedUp(float factor) { m_speedUp = factor; }

    float getShownPercent() const { return m_shown; }

protected:
    /// Centres the panel, and enlarges its background where the device is taller than the design screen.
    void fitToDevice();

    virtual void onLoadingStarted() = 0;
    /// Shows one frame's fraction and state text.
    virtual void updatePercent(float shown, float dt, const std::string& state) = 0;
    /// Just before the completion is announced, or when the loading is abandoned.
    virtual void onLoadingEnded() {}

private:
    void onUpdate(SystemEvent& event);
    bool isUpdating() const;
    void stopUpdating();
    void notifyComplete();

    float m_shown = 0;
    float m_speedUp = 1;
    bool m_completing = false;  ///< Full, and about to say so.
};
