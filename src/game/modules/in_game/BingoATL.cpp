/*
 * Builds the timeline of a bingo celebration: a clip, a shake of the window and an outline, with
 * shines, a firework and a rank badge when they are supplied. Everything is put together in the
 * constructor, as sub-timelines with their own delays, and the sound waits for the start. The
 * helpers each make one part from the pictures and clips in the info.
 */
#include "game/modules/in_game/BingoATL.h"

#include "game/effects/LightSweepATL.h"
#include "game/effects/MovieClipATL.h"
#include "game/effects/OutlineATL.h"
#include "game/effects/ShakeWndATL.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"

using engine::Ref;

namespace {

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;
// Delays are counted in clip frames, so they keep step with the clip if the frame time changes.
constexpr float TIME_LIGHT_DELAY = 8 * kFrame;
constexpr float TIME_LIGHT_FADE_IN = 4 * kFrame;
constexpr float TIME_LIGHT_SCALE = 4 * kFrame;
constexpr float TIME_BLAST_PERIOD = 2;
constexpr float TIME_SHAKE_DELAY = 8 * kFrame;
constexpr float TIME_OUTLINE_DELAY = 13 * kFrame;
constexpr float kOutlineTime = 2;
constexpr float TIME_RANK_SCALE = 0.5f;
constexpr float TIME_LIGHT_SWEEP = 0.5f;
constexpr Point OFFSET_LIGHT_BEGIN{-50, 50};
constexpr Point OFFSET_LIGHT_END{100, -100};

/// The first shine flares up and turns without end; the second mirrors it.
Ref<TimeLine> lightBlast(PictureShine* first, const WeakRef<PictureShine>& second)
{
    using namespace act;
    // The second shine is held weakly and tested at each call, as it may vanish while the first
    // still plays. Its rotation is negated, so the two turn against each other: 1.57 on one is
    // -1.57 on the other.
    const auto mirror = [first, second] {
        if (!second)
            return;
        second->setVisible(first->isVisible());
        second->setAlpha(first->getAlpha());
        second->setScale(first->getScale());
        second->setRotation(-first->getRotation());
    };
    // Starts from alpha 0 so that nothing flashes before the fade, and leaves alpha 1 and no
    // rotation behind for the next use. The closing `mirror` brings the second shine along.
    const auto show = [first, mirror](bool shown) {
        first->setVisible(shown);
        first->setAlpha(shown ? 0 : 1);
        first->setRotation(0);
        mirror();
    };

    auto blast = engine::makeRef<ProxyTimeLine>("BingoATL:LightBlastATL", first);
    blast->setOnBeginFun([show] { show(true); });
    // Copies after the update, so the second shine has the same frame's values and does not trail
    // by one.
    blast->setOnPostUpdate(mirror);
    blast->setOnEnd([show] { show(false); });
    blast->addSubTimeLine(atl::play(first, alphaTo(first, 0, 1, TIME_LIGHT_FADE_IN)));
    // Grows to half size in 4 frames, then jumps to full size. Each turn of 6.28, about a full
    // circle, takes 2 seconds, so the step back to 0 does not show. The loop never ends by itself.
    blast->addSubTimeLine(
        atl::play(first, sequence(scaleTo(first, 0, 0.5f, TIME_LIGHT_SCALE), call([first] { first->setScale(1); }),
                                  loop(kForever, rotateTo(first, 0, 6.28f, TIME_BLAST_PERIOD)))));
    return blast;
}

Ref<TimeLine> playClip(const BingoATL::INFO_tag& info, const Ref<MovieClipParticle>& clip, std::string name)
{
    return MovieClipATL::createATL({.clip = clip,
                                    .host = info.clipHost,
                                    .offset = info.clipOffset,
                                    .removeAtEnd = false,
                                    .nodeFlags = Effect::kFollowing},
                                   std::move(name));
}

Ref<TimeLine> showRank(PictureLightSweep* badge)
{
    auto zoom = atl::play(badge, act::scaleTo(badge, 2, 1, TIME_RANK_SCALE));
    // Also covers a zoom that is cut short, which would leave the badge somewhere between 2 and 1.
    zoom->setOnStopOrAbort([badge] { badge->setScale(1); });

    // Doubles the size before showing the badge, so it is not seen at normal size ahead of the
    // zoom.
    const auto appear = [badge] {
        badge->setScale(2);
        badge->setVisible(true);
    };
    auto rank = atl::call(badge, appear, "BingoATL:RankATL");
    rank->then(zoom);
    rank->then(LightSweepATL::createATL({badge, OFFSET_LIGHT_BEGIN, OFFSET_LIGHT_END, TIME_LIGHT_SWEEP},
                                        "BingoATL:SweepLightATL"));
    return rank;
}

}  // namespace

Ref<BingoATL> BingoATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<BingoATL>::adopt(new BingoATL(info, std::move(name)));
}

BingoATL::BingoATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_bingoType(info.bingoType)
{
    createSubTimeLines(info);
}

// The clip, the shake and the outline are added in every case. The shines need both pictures, as
// the second only mirrors the first.
void BingoATL::createSubTimeLines(const INFO_tag& info)
{
    constexpr bool kSkippable = true;
    if (info.firstShine && info.secondShine)
        addSubTimeLine(lightBlast(info.firstShine.get(), info.secondShine), nullptr, TIME_LIGHT_DELAY, kSkippable);
    addSubTimeLine(playClip(info, info.bingoClip, "BingoATL:BingoMcATL"));

    const ShakeWndATL::INFO_tag shake{
        .window = info.shaken, .count = 7, .amplitudeX = 8, .amplitudeY = 8, .base = info.shakeCentre};
    addSubTimeLine(ShakeWndATL::createATL(shake, "BingoATL:ShakeATL"), nullptr, TIME_SHAKE_DELAY);
    // Shares the shake's delay, so the firework goes off as the window begins to shake.
    if (info.fireworkClip)
        addSubTimeLine(playClip(info, info.fireworkClip, "BingoATL:BingoFireworkATL"), nullptr, TIME_SHAKE_DELAY);

    // The pointer is kept because the rank is attached to the outline, while the other parts pass
    // null and go by delay alone.
    TimeLine* outline =
        addSubTimeLine(OutlineATL::createATL({.host = info.outlined, .duration = kOutlineTime}, "BingoATL:OutlineATL"),
                       nullptr, TIME_OUTLINE_DELAY);
    if (info.rankBadge)
        addSubTimeLine(showRank(info.rankBadge.get()), outline);
}

// Played here and not in the constructor, so a timeline can be built ahead of time without a
// sound.
void BingoATL::onStart()
{
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_BINGO);
}
