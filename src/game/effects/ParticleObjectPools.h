#pragma once

#include "game/effects/FlyStarParticle.h"
#include "game/effects/MovieClipParticle.h"

#include <map>
#include <string>
#include <vector>

struct ParticleObjectPoolsEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_INIT_START);
    EVENT_ID(EVENT_INIT_END);
};

/// Ready-made clips and fly stars, so that the bingo screen need not load them at the moment they are shown.
class ParticleObjectPools final : public IEventDispatcher {
public:
    static ParticleObjectPools& getInstance();

    /// Makes the clips of a round one by one, 0.3 s apart. False when it has been called since the last destory().
    bool initialize(float share = 0);
    /// Stops the making, and drops the fly stars and the surplus clips.
    void reset();
    /// Drops everything, so that initialize starts over.
    void destory();
    void terminate() { destory(); }

    /// Has `count` clips of the file made ahead, and kept.
    void addInitMovieclipFiles(const std::string& file, int count);
    int getDefaultRetainMcNum(const std::string& file) const;
    /// Takes a clip out of the pool, or makes one; null when the file cannot be loaded.
    engine::Ref<MovieClipParticle> checkOutMovieclip(const std::string& file);
    bool checkInMovieclip(const std::string& file, engine::Ref<MovieClipParticle> clip);
    /// Cuts the clips of each file that was made ahead down to its count.
    void clearSurplusMovieclips();
    void clearAllMovieclips() { m_clips.clear(); }

    engine::Ref<FlyStarParticle> checkOutFlyParticle();
    bool checkInFlyParticle(engine::Ref<FlyStarParticle> star);

    /// The share of the loading bar that initialize was given.
    float getLoadingShare() const { return m_loadingShare; }

private:
    ParticleObjectPools();

    bool createMovieclip(const std::string& file);

    std::vector<engine::Ref<FlyStarParticle>> m_flyStars;
    std::map<std::string, std::vector<engine::Ref<MovieClipParticle>>> m_clips;
    std::vector<std::string> m_initialFiles;
    std::map<std::string, int> m_keepCounts;
    uint32_t m_actionId;
    float m_loadingShare = 0;
    bool m_initialized = false;
};
