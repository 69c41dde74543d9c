#pragma once

#include "engine/Color.h"
#include "game/effects/Effect.h"

#include <string>

class MovieClipParticle;
class Skeleton;

struct MovieClipParticleEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(START);          ///< At the beginning of every pass.
    EVENT_ID(COMPLETE);       ///< After the last pass; not after stop().
    EVENT_ID(LOOP_COMPLETE);  ///< Never raised.

    MovieClipParticle* clip = nullptr;
};

/// A skeleton animation on a window. It moves only while something updates it: bind it with a flag such as kCentred
/// or kFollowing.
class MovieClipParticle : public Effect, public InstanceCounted<MovieClipParticle> {
public:
    /// The number of loops of a clip that plays until it is stopped.
    static constexpr int kEndless = 99999;

    /// Null when the file cannot be loaded. With a lifetime above 0 the clip leaves its window and drops its
    /// animation after that many seconds; the calls below then do nothing.
    static engine::Ref<MovieClipParticle> create(const std::string& file, float lifetime = 0);
    ~MovieClipParticle() override;

    /// Leaves the current window for `window`; null only leaves.
    void bindToWindow(IWindow* window, uint32_t flags = kCentred, uint32_t tag = 0, Point offset = {})
    {
        attachTo(window, flags, tag, offset);
    }

    /// Plays a movement `loops` times when `loop` is set, else once. One that is playing goes on undisturbed.
    void play(int movement, bool loop = false, int loops = 1);
    void play(std::string_view movement, bool loop = false, int loops = 1);
    /// Shows the end of the movement "play", without an event.
    void stop();
    void gotoFrame(int frame);
    bool isAnimationRunning() const;

    void setBlendFunc(engine::Blend blend);
    /// Both offsets are added to the clip's colours.
    void setColorOffset(const Color& offset);
    Color getColorOffset() const;
    void setExtraColorOffset(const Color& offset);
    Color getExtraColorOffset() const;
    const std::string& getFilePath() const { return m_file; }

    template <class Listener, class Handler>
    void registerAnimEvent(std::string_view id, Listener* listener, Handler handler)
    {
        registerEvent(id, listener, std::move(handler));
    }
    template <class Method>
    void unregisterAnimEvent(std::string_view id, IEventDispatcher* listener, Method method)
    {
        unregisterEvent(id, listener, method);
    }

    /// Ends the clip's life in the next frame.
    void scheduleRelease();
    /// Drops the animation.
    void destroy();

    void update(float dt) override;

protected:
    MovieClipParticle();

    [[nodiscard]] bool initMovieClip(const std::string& file, float lifetime);
    /// The lifetime runs on through a change of window.
    void onDetached() override {}

private:
    void onAnimationEvent(std::string_view name);
    void onTimeOut();

    std::string m_file;
    engine::Ref<Skeleton> m_animation;
};
