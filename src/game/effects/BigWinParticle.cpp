/*
 * Builds the whole big win show once and lets play start it on a host. The constructor loads the
 * stars, rays, coins and frames, and play sets the rays and the big coin to their starting state
 * and schedules close. That starts the last animations and winds the effect down.
 */
#include "game/effects/BigWinParticle.h"

#include "engine/SpriteFrameCache.h"

using namespace engine;

namespace {

constexpr std::string_view kBigCoinList = "sprite_frames/bigcoin.plist";

}  // namespace

Ref<BigWinParticle> BigWinParticle::create()
{
    return Ref<BigWinParticle>::adopt(new BigWinParticle);
}

BigWinParticle::BigWinParticle()
{
    timed("tick: star quad create duration %lf", [&] { m_stars = &addStars("particles/star.plist", PARTICLE_OFFSET); });
    timed("tick: light create duration %lf", [&] { m_light = EffectParts::glow("particles_slot/big_win_lights.png"); });
    addChild(m_light);
    timed("tick: coin firework create duration %lf",
          [&] { addCoinFires("particles_slot/coinfirework.plist", PARTICLE_OFFSET); });
    timed("tick: big coin create duration %lf",
          [&] { m_bigCoinFrames = EffectParts::loadFrames(kBigCoinList, "bigcoins_%04d.png", 7); });
    addChild(m_bigCoin);
    setPosition(screenCentre());
}

BigWinParticle::~BigWinParticle()
{
    // The counting base is destroyed only after this body, so the last instance still counts
    // itself. The shared frames must stay while another instance uses them.
    const bool isLast = m_TotalInst == 1;
    if (isLast)
        SpriteFrameCache::getInstance().removeList(kBigCoinList);
}

void BigWinParticle::play(IWindow* host, float duration, bool bigCoins)
{
    if (!host)
        return;
    open(host);
    for (Sprite* sprite : {m_light.get(), m_bigCoin.get()}) {
        sprite->setPosition(BIG_COIN_OFFSET);
        sprite->setOpacity(255);
    }
    EffectParts::turnSlowly(*m_light);
    EffectParts::spin(*m_bigCoin, m_bigCoinFrames, 0.05f);
    // Leaves 0.8 seconds for the ending: with a duration of 3, closing starts at 2.2.
    callAfter(duration - 0.8f, [this, bigCoins] { close(bigCoins); });
}

void BigWinParticle::close(bool bigCoins)
{
    m_stars->run(actions::fadeOut(0.5f));
    // When the coin flies off, the rays go in half of its 0.2 seconds, so they do not stay behind
    // without it.
    m_light->run(actions::fadeOut(bigCoins ? 0.1f : 0.5f));
    m_bigCoin->run(bigCoins ? actions::moveTo(0.2f, {0, 580}) : actions::fadeOut(0.5f));
    windDown();
}
