/*
 * Schedules the parts of the logo's entrance as sub-timelines with their own delays: the light,
 * the logo clip, two pairs of star fountains and a twinkle. The fountains and shines are existing
 * windows that are shown for their part, while the clips are created on the stage. hideAll returns
 * the windows to their resting state and runs when the timeline ends.
 */
#include "game/modules/loading/LoadingATL.h"

#include "engine/ParticleSystem.h"
#include "game/effects/MovieClipATL.h"
#include "game/utils/GameDefine.h"
#include "ui/IWindow.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
constexpr float TIME_LIGHT_DELAY = 8 * kFrame;
constexpr float TIME_LIGHT_FADE_IN = 4 * kFrame;
constexpr float TIME_LIGHT_SCALE = 4 * kFrame;
constexpr float kLightBurstDelay = 20 * kFrame;
constexpr float kLightTurnSeconds = 25;
constexpr float kFullTurn = 6.28f;
constexpr float kTwinLead = 0.3f;  ///< Radians; keeps the two shines' rays apart.

constexpr float kFirstFountainDelay = 2 * kFrame + 1;
constexpr float kSecondFountainDelay = 8 * kFrame + 1;
constexpr float kFountainSeconds = 2;
constexpr float kFountainTilt = 0.1f;
constexpr float kTwinkleDelay = 0.5f;

void startFountain(IWindow& panel, bool mirrored)
{
    panel.setVisible(true);
    // A negative horizontal scale flips the window, so one particle file serves both sides; the
    // tilt changes sign with it.
    panel.setScale(mirrored ? -1 : 1, 1);
    panel.setRotation(mirrored ? kFountainTilt : -kFountainTilt);
    if (const auto stars = engine::ParticleSystem::fromFile("particles/loading.plist"))
        panel.addNode(stars.get(), Effect::kCentred);
}

void stopFountain(IWindow& panel)
{
    panel.removeAllNodes();
    panel.setVisible(false);
}

// The two angles should lie a full turn apart, so that the jump back at the start of a new loop
// does not show.
ActionPtr turnForever(IWindow* shine, float from, float to)
{
    return act::loop(-1, act::rotateTo(shine, from, to, kLightTurnSeconds));
}

ActionPtr burst(IWindow* shine)
{
    // The delay sits inside the sequence, so the growth waits 20 frames while the turning that is
    // combined with it starts at once.
    return act::sequence(act::delay(kLightBurstDelay), act::combine(act::alphaTo(shine, 0.4f, 0.5f, TIME_LIGHT_FADE_IN),
                                                                    act::scaleTo(shine, 0.6f, 1.2f, TIME_LIGHT_SCALE)));
}

}  // namespace

void LoadingATL::INFO_tag::hideAll() const
{
    picture->setVisible(false);
    for (IWindow* shine : shines) {
        shine->setVisible(false);
        shine->setAlpha(0.5f);
        shine->setRotation(0);
    }
    for (IWindow* fountain : fountains)
        stopFountain(*fountain);
}

// The create functions read m_info, which is already set when the body runs. The twinkle names the
// logo clip as its predecessor, so its delay counts from there; the others have none.
LoadingATL::LoadingATL(const INFO_tag& info) : TimeLine("LoadingATL"), m_info(info)
{
    addSubTimeLine(createLightBlast(), nullptr, TIME_LIGHT_DELAY, true);
    TimeLine* logo = addSubTimeLine(createClip("movie_clips/loading.plist"), nullptr, TIME_LIGHT_DELAY);
    addSubTimeLine(createFountains(info.fountains[2], info.fountains[3]), nullptr, kFirstFountainDelay);
    addSubTimeLine(createFountains(info.fountains[0], info.fountains[1]), nullptr, kSecondFountainDelay);
    addSubTimeLine(createClip("movie_clips/xingxing.plist"), logo, kTwinkleDelay);
}

engine::Ref<TimeLine> LoadingATL::createLightBlast()
{
    const auto [first, twin] = m_info.shines;
    // The twin turns the other way, from 6.58 down to 0.3 radians, while the first goes from 0 to
    // 6.28.
    auto blast = atl::play(this, act::combine(burst(first), burst(twin), turnForever(first, 0, kFullTurn),
                                              turnForever(twin, kFullTurn + kTwinLead, kTwinLead)));
    // The same scale and alpha that burst() starts from, so nothing jumps when its delay is over.
    blast->setOnBeginFun([this] {
        for (IWindow* shine : m_info.shines) {
            shine->setVisible(true);
            shine->setScale(0.6f);
            shine->setAlpha(0.4f);
        }
    });
    return blast;
}

engine::Ref<TimeLine> LoadingATL::createFountains(IWindow* left, IWindow* right)
{
    auto step = atl::timed(this, kFountainSeconds, [left, right] {
        startFountain(*left, true);
        startFountain(*right, false);
    });
    // Covers the abort as well, or a cancelled entrance would leave its stars on the panel.
    step->setOnStopOrAbort([left, right] {
        stopFountain(*left);
        stopFountain(*right);
    });
    return step;
}

engine::Ref<TimeLine> LoadingATL::createClip(const char* file) const
{
    return MovieClipATL::createATL({.file = file, .host = m_info.stage});
}
