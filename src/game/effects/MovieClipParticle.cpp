/*
 * Wraps a skeleton animation as an effect that can be bound to a window, timed and listened to.
 * initMovieClip creates the skeleton, routes its callbacks to onAnimationEvent and may start a
 * lifetime timer. Most other methods forward to the skeleton and do nothing once destroy has
 * dropped it; the getters then report a transparent offset and no running animation.
 */
#include "game/effects/MovieClipParticle.h"

#include "base/MissingContent.h"
#include "ui/skeleton/Skeleton.h"

using engine::Ref;

MovieClipParticle::MovieClipParticle() = default;
MovieClipParticle::~MovieClipParticle() = default;

Ref<MovieClipParticle> MovieClipParticle::create(const std::string& file, float lifetime)
{
    auto clip = Ref<MovieClipParticle>::adopt(new MovieClipParticle);
    return clip->initMovieClip(file, lifetime) ? clip : nullptr;
}

// On a failed load the file is reported and m_animation stays null. A lifetime of 0 or less starts
// no timer, so the clip stays until something else removes it.
bool MovieClipParticle::initMovieClip(const std::string& file, float lifetime)
{
    m_file = file;
    auto animation = engine::makeRef<Skeleton>();
    if (!animation->initialize(file)) {
        MissingContent::report("clip", file);
        return false;
    }
    animation->setupCallback([this](std::string_view name) { onAnimationEvent(name); });
    m_animation = animation;
    addChild(animation);
    if (lifetime > 0)
        callAfter(lifetime, [this] { onTimeOut(); });
    return true;
}

void MovieClipParticle::play(int movement, bool loop, int loops)
{
    // `loops` counts only together with `loop`; play(0, false, 5) runs the movement once.
    if (m_animation)
        m_animation->play(movement, loop ? loops : 1);
}

void MovieClipParticle::play(std::string_view movement, bool loop, int loops)
{
    if (m_animation)
        m_animation->play(movement, loop ? loops : 1);
}

// Jumps to a position meant to lie behind the last frame, instead of freezing the clip on the
// current one.
void MovieClipParticle::stop()
{
    constexpr float kPastAnyEnd = 500;
    if (m_animation)
        m_animation->gotoAndStop(kPastAnyEnd, Skeleton::PLAY);
}

void MovieClipParticle::gotoFrame(int frame)
{
    if (m_animation)
        m_animation->gotoFrame(frame);
}

bool MovieClipParticle::isAnimationRunning() const
{
    return m_animation && m_animation->isPlaying();
}

void MovieClipParticle::setBlendFunc(engine::Blend blend)
{
    if (m_animation)
        m_animation->setBlend(blend);
}

void MovieClipParticle::setColorOffset(const Color& offset)
{
    if (m_animation)
        m_animation->setColorOffset(offset);
}

Color MovieClipParticle::getColorOffset() const
{
    return m_animation ? m_animation->getColorOffset() : engine::kTransparent;
}

void MovieClipParticle::setExtraColorOffset(const Color& offset)
{
    if (m_animation)
        m_animation->setExtraColorOffset(offset);
}

Color MovieClipParticle::getExtraColorOffset() const
{
    return m_animation ? m_animation->getExtraColorOffset() : engine::kTransparent;
}

// Goes through a timer with no delay instead of ending the clip directly, so a listener can ask
// for it from within an animation event while the skeleton is still in its callback.
void MovieClipParticle::scheduleRelease()
{
    callAfter(0, [this] { onTimeOut(); });
}

// Both the child link and m_animation refer to the skeleton, so both have to go for it to be
// released.
void MovieClipParticle::destroy()
{
    removeChild(m_animation.get());
    m_animation = nullptr;
}

void MovieClipParticle::update(float dt)
{
    if (m_animation)
        m_animation->update(dt);
}

void MovieClipParticle::onAnimationEvent(std::string_view name)
{
    // A listener may drop the last reference to the clip, which must live until the dispatch has
    // returned.
    const Ref self(this);
    // Any name other than EVENT_STOPPED is passed on as START.
    MovieClipParticleEvent event(name == Skeleton::EVENT_STOPPED ? MovieClipParticleEvent::COMPLETE
                                                                 : MovieClipParticleEvent::START);
    event.clip = this;
    dispatchEvent(event);
}

void MovieClipParticle::onTimeOut()
{
    destroy();
    // Comes last, since finishing may release the effect.
    finish();
}
