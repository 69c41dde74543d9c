#pragma once

#include "base/IEventDispatcher.h"
#include "engine/Node.h"
#include "ui/IWindow.h"

/// Counts the live objects of class T, so that a leak of effects shows in the log and in tests.
template <class T>
class InstanceCounted {
public:
    static inline int m_TotalInst = 0;

protected:
    InstanceCounted() { ++m_TotalInst; }
    ~InstanceCounted() { --m_TotalInst; }
};

/// A node that shows itself on a window, which keeps it alive. Its timers and actions run from its making, with or
/// without a window. Positions are scene coordinates, y up.
class Effect : public engine::Node, public IEventDispatcher {
public:
    /// In front, where the effect puts itself.
    static constexpr uint32_t kInPlace = IWindow::NODE_LAYER_FLAG_FRONT | IWindow::NODE_LAYER_NO_RESET_POSITION;
    /// In front, put at the window's centre once, and updated by the window.
    static constexpr uint32_t kCentred = IWindow::NODE_LAYER_FLAG_FRONT | IWindow::NODE_LAYER_LISTEN_UPDATE;
    /// The same, but moving with the window.
    static constexpr uint32_t kFollowing = kCentred | IWindow::NODE_LAYER_UPDATE_POSITION;

    /// Null while the effect is on no window.
    IWindow* getHost() const { return m_host; }

protected:
    Effect() { enter(); }

    /// Leaves the current window for `host`, which may be null.
    void attachTo(IWindow* host, uint32_t flags, uint32_t tag = 0, Point offset = {});
    /// May free the effect.
    void detach();
    /// Drops all timers and actions and detaches.
    void finish();
    void finishAfter(float seconds);

    /// The effect has left its window, by its own doing or the window's. By default its work ends there.
    virtual void onDetached() { cancelWork(); }

    /// The middle of the design screen.
    static Point screenCentre();

private:
    IWindow* m_host = nullptr;
};
