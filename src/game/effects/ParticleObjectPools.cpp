/*
 * Keeps clips by file name, and fly stars in one list, for callers to check out and back in.
 * initialize queues the files and loads them through a timed action sequence; a checkout from an
 * empty pool makes the object on the spot. reset trims the pools but leaves the initialized flag
 * set, so only destory lets initialize run again.
 */
#include "game/effects/ParticleObjectPools.h"

#include "base/LogUtil.h"
#include "ui/action/Actions.h"

using engine::Ref;

ParticleObjectPools& ParticleObjectPools::getInstance()
{
    // Never destroyed: a pooled clip must not outlive the engine's caches, which die at exit in no known order.
    static ParticleObjectPools& pools = *new ParticleObjectPools;
    return pools;
}

ParticleObjectPools::ParticleObjectPools() : m_actionId(ActionMgr::genId()) {}

bool ParticleObjectPools::initialize(float share)
{
    constexpr float kPauseBetweenLoads = 0.3f;
    if (std::exchange(m_initialized, true))
        return false;
    m_loadingShare = share;
    dispatchEvent(ParticleObjectPoolsEvent(ParticleObjectPoolsEvent::EVENT_INIT_START));
    addInitMovieclipFiles("movie_clips/gobingo.xml", 1);
    addInitMovieclipFiles("movie_clips/roundover.xml", 1);

    // Each load is followed by a pause, so two files end with EVENT_INIT_END after about 0.6 s of
    // pauses. The callbacks copy the file name and do not depend on m_initialFiles afterwards.
    auto steps = std::make_unique<ActionSequeue>(m_actionId);
    for (const std::string& file : m_initialFiles) {
        steps->addAction(act::call([this, file] { createMovieclip(file); }));
        steps->addAction(act::delay(kPauseBetweenLoads));
    }
    steps->addAction(
        act::call([this] { dispatchEvent(ParticleObjectPoolsEvent(ParticleObjectPoolsEvent::EVENT_INIT_END)); }));
    runAction(this, std::move(steps));
    return true;
}

void ParticleObjectPools::reset()
{
    // The pending loads go first, or they would refill the pool after it has been trimmed or
    // cleared.
    ActionMgr::getInstance().removeActionById(m_actionId);
    m_flyStars.clear();
    clearSurplusMovieclips();
}

void ParticleObjectPools::destory()
{
    reset();
    clearAllMovieclips();
    m_initialFiles.clear();
    m_keepCounts.clear();
    m_initialized = false;
}

void ParticleObjectPools::addInitMovieclipFiles(const std::string& file, int count)
{
    // A negative count is taken as 0.
    count = std::max(count, 0);
    m_initialFiles.insert(m_initialFiles.end(), static_cast<size_t>(count), file);
    // A repeated file still queues its clips, but its first keep count stands.
    if (!m_keepCounts.try_emplace(file, count).second)
        LogUtil::error("insert dumplicate key");
}

int ParticleObjectPools::getDefaultRetainMcNum(const std::string& file) const
{
    const auto found = m_keepCounts.find(file);
    return found == m_keepCounts.end() ? 0 : found->second;
}

bool ParticleObjectPools::createMovieclip(const std::string& file)
{
    // The new clip goes into the pool, not to the caller; a failed load is refused there and gives
    // false.
    return !file.empty() && checkInMovieclip(file, MovieClipParticle::create(file));
}

Ref<MovieClipParticle> ParticleObjectPools::checkOutMovieclip(const std::string& file)
{
    // The reference stays valid while createMovieclip adds to the same map entry, so front() below
    // finds the new clip.
    auto& clips = m_clips[file];
    if (clips.empty() && !createMovieclip(file))
        return nullptr;
    Ref<MovieClipParticle> clip = clips.front();
    clips.erase(clips.begin());
    return clip;
}

bool ParticleObjectPools::checkInMovieclip(const std::string& file, Ref<MovieClipParticle> clip)
{
    // Refusing null here means a checked-out clip from the pool is not null.
    if (file.empty() || !clip)
        return false;
    m_clips[file].push_back(std::move(clip));
    return true;
}

void ParticleObjectPools::clearSurplusMovieclips()
{
    for (const std::string& file : m_initialFiles) {
        auto& clips = m_clips[file];
        // The minimum lets resize only shrink the list, never pad it with null clips. With 3
        // pooled and a count of 1, the two newest go.
        clips.resize(std::min(clips.size(), static_cast<size_t>(getDefaultRetainMcNum(file))));
    }
}

Ref<FlyStarParticle> ParticleObjectPools::checkOutFlyParticle()
{
    if (m_flyStars.empty())
        return FlyStarParticle::create("particles/fly_arrow.plist");
    Ref<FlyStarParticle> star = m_flyStars.back();
    m_flyStars.pop_back();
    return star;
}

bool ParticleObjectPools::checkInFlyParticle(Ref<FlyStarParticle> star)
{
    if (!star)
        return false;
    m_flyStars.push_back(std::move(star));
    return true;
}
