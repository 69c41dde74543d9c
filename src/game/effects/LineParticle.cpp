/*
 * Moves a particle emitter along a polyline by chaining one move action for each point. create
 * loads the particle file and hands over to initLinesAction, which can be called again to reuse
 * the same spark on another line.
 */
#include "game/effects/LineParticle.h"

using namespace engine;

Ref<LineParticle> LineParticle::create(std::string_view particleFile, const std::vector<Point>& points, float speed,
                                       int passes, IWindow* host, float lifetime, uint32_t layerFlags)
{
    auto spark = Ref<LineParticle>::adopt(new LineParticle);
    if (!spark->m_emitter->load(particleFile))
        return nullptr;
    spark->m_emitter->setSpace(ParticleSystem::Space::Relative);
    spark->addChild(spark->m_emitter);
    return spark->initLinesAction(points, speed, passes, host, lifetime, layerFlags) ? spark : nullptr;
}

bool LineParticle::initLinesAction(const std::vector<Point>& points, float speed, int passes, IWindow* host,
                                   float lifetime, uint32_t layerFlags)
{
    if (points.size() < 2)
        return false;
    // Keeps the effect alive through attachTo and cancelWork, should either drop the last other
    // reference.
    const Ref self(this);
    attachTo(host, layerFlags);
    cancelWork();

    std::vector<engine::ActionPtr> legs;
    legs.reserve(points.size());
    Point previous = points.front();
    // The first leg goes from the first point to itself in no time, which puts the emitter back at
    // the start of each pass. From (0, 0) to (300, 400) at speed 1000 takes 0.5 seconds. A speed
    // of 0 or less jumps through all points at once.
    for (const Point point : points)
        legs.push_back(
            actions::moveTo(speed > 0 ? (point - std::exchange(previous, point)).length() / speed : 0, point));
    m_emitter->setPosition(points.front());
    m_emitter->restart();
    m_emitter->run(actions::sequence(actions::repeat(actions::sequence(std::move(legs)), passes),
                                     actions::call([this] { m_emitter->stopEmitting(); })));
    if (lifetime > 0)
        finishAfter(lifetime);
    return true;
}
