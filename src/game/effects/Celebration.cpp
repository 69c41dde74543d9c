/*
 * Builds fountains and clips once and then replays them: the add methods leave the fountains
 * silent, open attaches the celebration and restarts them, and windDown lets them run dry before
 * it leaves the host. The edge variant opens on a mask panel with its clips hidden, until playClip
 * shows one. Leaving the host cancels pending work, so a replay begins without timers from the
 * previous show.
 */
#include "game/effects/Celebration.h"

#include "base/Clock.h"
#include "base/LogUtil.h"
#include "game/custom_controls/PanelMaskParticle.h"
#include "game/effects/FrameSpriteParticle.h"
#include "game/effects/MovieClipParticle.h"

using namespace engine;

ParticleSystem& Celebration::addStars(std::string_view file, Point position)
{
    addFountain(EffectParts::emitter(file), position);
    return *m_fountains.back();
}

void Celebration::addCoinFires(std::string_view file, Point position)
{
    // A coin variant whose frames or particle file cannot be loaded is skipped, so there may be
    // fewer than three fountains.
    const EffectParts::SpinSheet& coins = EffectParts::kSmallCoins;
    for (const char* format : coins.frameFormats) {
        if (const auto fire = FrameSpriteParticle::create(file, coins.frameList, format, coins.frameCount, 0))
            addFountain(fire, position);
    }
}

void Celebration::addFountain(const Ref<ParticleSystem>& fountain, Point position)
{
    fountain->setDuration(ParticleSettings::kEndless);
    fountain->setPosition(position);
    fountain->stopEmitting();
    addChild(fountain);
    m_fountains.push_back(fountain);
}

void Celebration::open(IWindow* host)
{
    // Must come before enter: if the celebration still shows, attachTo detaches it first, and
    // onDetached then calls exit. That also drops a finish timer left by windDown, which would
    // otherwise cut the new show short.
    attachTo(host, kInPlace);
    enter();
    for (const auto& fountain : m_fountains) {
        fountain->setOpacity(255);
        fountain->restart();
    }
}

void Celebration::windDown()
{
    for (const auto& fountain : m_fountains)
        fountain->stopEmitting();
    finishAfter(3);
}

void Celebration::fadeFountains(float seconds)
{
    for (const auto& fountain : m_fountains)
        fountain->run(actions::fadeOut(seconds));
}

void Celebration::onDetached()
{
    cancelWork();
    exit();
}

void Celebration::timed(std::string_view format, const std::function<void()>& build)
{
    const double start = Clock::monotonicSeconds();
    build();
    LogUtil::debug(format, Clock::monotonicSeconds() - start);
}

MovieClipParticle* EdgeCelebration::addClip(const std::string& file, Point offset)
{
    const auto clip = MovieClipParticle::create(file);
    if (clip) {
        clip->setPosition(screenCentre() + offset);
        // The child list keeps the clip alive once the local reference is gone; m_clips holds bare
        // pointers.
        addChild(clip);
        m_clips.push_back(clip.get());
    }
    return clip.get();
}

void EdgeCelebration::openOn(PanelMaskParticle* mask, int maskStyle)
{
    // The mask must not be null, for its style is set right after.
    open(mask);
    mask->setMaskStyle(maskStyle);
    hideClips();
}

void EdgeCelebration::setMaskVisible(bool visible) const
{
    if (auto* mask = dynamic_cast<PanelMaskParticle*>(getHost()))
        mask->setMaskVisible(visible);
}

void EdgeCelebration::hideClips()
{
    for (MovieClipParticle* clip : m_clips) {
        clip->stop();
        clip->setVisible(false);
    }
}

void EdgeCelebration::playClip(MovieClipParticle* clip, int movement, int loops)
{
    if (!clip)
        return;
    clip->play(movement, true, loops);
    clip->update(0);
    clip->setVisible(true);
    clip->setUpdating(true);
}
