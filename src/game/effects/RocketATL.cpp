/*
 * Drives a rocket through growth, whitening and a two-leg flight. The constructor sets up the
 * panels and schedules the timelines; appear, ignite and vanish are the callbacks that show the
 * rocket, light its exhaust and take it away. m_root carries the whole rocket along the path,
 * while scaling touches only m_clipHost, so the exhaust panel is not scaled with the clip.
 */
#include "game/effects/RocketATL.h"

#include "game/effects/McColorOffsetATL.h"
#include "game/sound/SoundMgr.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"

using engine::Ref;

Ref<RocketATL> RocketATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<RocketATL>::adopt(new RocketATL(info, std::move(name)));
}

RocketATL::RocketATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info)
{
    constexpr Color kAllWhite{1, 1, 1, 0};
    m_clipHost->setPosition(5, 0);
    m_clipHost->setRotation(info.rotation);
    m_particleHost->setPosition(-5, 10);
    // The clip is null when its file cannot be loaded; the timelines and the exhaust are set up
    // all the same.
    if (m_clip) {
        m_clip->bindToWindow(m_clipHost, IWindow::NODE_LAYER_FLAG_BACK | IWindow::NODE_LAYER_UPDATE_POSITION |
                                             IWindow::NODE_LAYER_LISTEN_UPDATE);
    }
    addSubTimeLine(makeGrowth());
    addSubTimeLine(McColorOffsetATL::createATL(
        {.clip = m_clip, .startOffset = kAllWhite, .duration = info.whiteningTime}, "RocketATL:RocketWhitenessATL"));
    then(makeFlight(), info.flightDelay);
}

Ref<TimeLine> RocketATL::makeGrowth()
{
    const auto growth = atl::play(this, act::scaleTo(m_clipHost, m_info.startScale, m_info.endScale, m_info.scaleTime),
                                  "RocketATL:ScaleATL");
    growth->setOnStartFun(&RocketATL::appear);
    // An abort also leaves the clip at its full scale instead of somewhere in between.
    growth->setOnStopOrAbort([this] { m_clipHost->setScale(m_info.endScale); });
    return growth;
}

Ref<TimeLine> RocketATL::makeFlight()
{
    const Point turn = m_info.start + m_info.firstOffset;
    // This is measured from the start, not from the turn: with the default offsets and a start of
    // (100, 900), the turn is (100, 730) and the goal (100, 180).
    const Point goal = m_info.start + m_info.secondOffset;
    const auto flight = atl::call(this, &RocketATL::ignite, "RocketATL:RocketFlyATL");
    flight->setOnStop(&RocketATL::vanish);
    flight->then(atl::play(this, act::moveTo(&m_root, m_info.start, turn, m_info.firstTime), "RocketATL:RocketFly1"));
    flight->then(atl::play(this, act::moveTo(&m_root, turn, goal, m_info.secondTime), "RocketATL:RocketFly2"));
    return flight;
}

void RocketATL::appear()
{
    m_clipHost->setScale(m_info.startScale);
    m_root.setPosition(m_info.start);
    // The host is held weakly and may be gone by the time the rocket appears.
    if (m_info.host)
        m_info.host->addChild(&m_root);
    if (m_clip)
        m_clip->play(1, true, MovieClipParticle::kEndless);
}

void RocketATL::ignite()
{
    m_exhaust.attach(m_particleHost, EffectParts::emitter("particles/rocket.plist"), Effect::kFollowing);
    m_soundId = SoundMgr::getInstance().playSfx(SoundConfig::SFX_ROCKET);
}

void RocketATL::vanish()
{
    if (m_clip)
        m_clip->stop();
    m_root.removeFromParent();
}

void RocketATL::onAbort()
{
    vanish();
    // Zero means that no sound was started. The exchange clears the id, so a second abort does not
    // stop it again.
    if (m_soundId != 0)
        SoundMgr::getInstance().stopSfx(std::exchange(m_soundId, 0));
}
