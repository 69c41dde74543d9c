/*
 * Declares a timeline that owns the rocket's panels, clip and exhaust, and takes its path and
 * timing from INFO_tag. The defaults are given in animation frames, as multiples of
 * SWF_FRAME_TIME.
 */
#pragma once

#include "game/effects/EffectParts.h"
#include "game/effects/MovieClipParticle.h"
#include "game/utils/GameDefine.h"
#include "ui/Panel.h"
#include "ui/timeline/TimeLine.h"

/// A rocket that appears in white, grows, and flies off in two legs. Positions are UI coordinates in the host.
class RocketATL final : public TimeLine {
public:
    struct INFO_tag {
        WeakRef<IWindow> host{};
        Point start{};
        float rotation = 1.22f;
        Point firstOffset{0, -170};  ///< Both offsets are from the start.
        float firstTime = 24 * GameDefine::SWF_FRAME_TIME;
        Point secondOffset{0, -720};
        float secondTime = 8 * GameDefine::SWF_FRAME_TIME;
        float whiteningTime = 14 * GameDefine::SWF_FRAME_TIME;
        float startScale = 0.2f;
        float endScale = 0.7f;
        float scaleTime = 6 * GameDefine::SWF_FRAME_TIME;
        // By default growth takes 6 frames and whitening 14, so the flight starts about 17 frames
        // in and its legs last 24 and 8 more.
        float flightDelay = 3 * GameDefine::SWF_FRAME_TIME;  ///< After the whitening.
    };

    static constexpr const char* FILE_MC_ROCKET = "movie_clips/huojian.xml";

    static engine::Ref<RocketATL> createATL(const INFO_tag& info, std::string name = "RocketATL");

private:
    RocketATL(const INFO_tag& info, std::string name);

    engine::Ref<TimeLine> makeGrowth();
    engine::Ref<TimeLine> makeFlight();
    void appear();
    void ignite();
    void vanish();
    void onAbort() override;

    INFO_tag m_info;
    // Must stay above the two child panels: members are initialised in this order, and their
    // initialisers call m_root.
    Panel m_root;
    Panel* m_clipHost = m_root.createChild<Panel>();
    Panel* m_particleHost = m_root.createChild<Panel>();
    engine::Ref<MovieClipParticle> m_clip = MovieClipParticle::create(FILE_MC_ROCKET);
    AttachedNode m_exhaust;
    uint32_t m_soundId = 0;
};
