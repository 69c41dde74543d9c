/*
 * Sends two line particles round the host's rectangle on the same closed path, half a lap apart,
 * and finishes the effect after 6 s.
 */
#include "game/effects/OutlineParticle.h"

#include "game/effects/LineParticle.h"

engine::Ref<OutlineParticle> OutlineParticle::create(IWindow* host, std::string_view particleFile, float speed)
{
    constexpr int kLaps = 2;
    if (!host)
        return nullptr;
    auto effect = engine::Ref<OutlineParticle>::adopt(new OutlineParticle);
    const Size half = host->getSize() * 0.5f;
    // The sign mirrors the path through the centre: on a 200 by 100 window the sparks start at
    // (-100, 50) and (100, -50).
    for (const float side : {1.f, -1.f}) {
        const Point start = Point{-half.width, half.height} * side;
        const Point corner = Point{half.width, half.height} * side;
        effect->addChild(LineParticle::create(particleFile, {start, corner, -start, -corner, start}, speed, kLaps));
    }
    effect->attachTo(host, kFollowing);
    effect->finishAfter(6);
    return effect;
}
