/*
 * Runs the effects round the reels: win frames, pay line ribbons, lights and celebrations.
 * initParticles builds the reusable ones and terminate gives them up. playRepeatWinAnimation
 * cycles through the wins, alternating the sparks of frameIcon with the ribbons of showLine.
 * Ribbons are kept in m_lines by line index and blended in and out, while frames and reel lights
 * sit on the outline panel under tags, so they are cleared by tag.
 */
#include "game/modules/slot/in_game/IngameSubsidiary.h"

#include "base/LogUtil.h"
#include "game/custom_controls/PanelMaskParticle.h"
#include "game/effects/BigWinParticle.h"
#include "game/effects/LineLinkerParticle.h"
#include "game/effects/LineParticle.h"
#include "game/effects/MegaBigWinParticle.h"
#include "game/effects/SuperBigWinParticle.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/modules/slot/in_game/PanelFrontBg.h"
#include "game/modules/slot/in_game/PanelLines.h"
#include "game/modules/slot/in_game/PanelRoller.h"
#include "game/modules/slot/in_game/PanelSlotGame.h"
#include "game/modules/slot/in_game/SlotClips.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/Tick.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/ActionMgr.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr float kSparkLife = 2;
constexpr float kCycleStepTime = 2;
constexpr int kCycleRepeats = 100000;
constexpr float kLightInterval = 1.5f;

PanelSlotGame& machine()
{
    return PanelSlotGame::getInstance();
}

int32_t maxLines()
{
    return HandlerTheme::getInstance().getMaxLines();
}

/// Null for a step of the cycle that has outlived its list.
const HandlerSlotGame::WIN_INFO_tag* findWin(size_t index)
{
    const auto& wins = machine().getWinInfoList();
    return index < wins.size() ? &wins[index] : nullptr;
}

template <class Celebration>
void prepare(engine::Ref<Celebration>& effect, std::string_view logFormat)
{
    // An effect that exists is kept, so initParticles can be called again; where create returned
    // null, the next call tries once more.
    if (effect)
        return;
    const Tick tick;
    effect = Celebration::create();
    LogUtil::debug(logFormat, tick.getPassedSeconds());
}

template <class Celebration>
void release(engine::Ref<Celebration>& effect)
{
    if (effect)
        effect->stop();
    effect = nullptr;
}

void removeTagged(IWindow* window, std::initializer_list<uint32_t> tags)
{
    for (const uint32_t tag : tags)
        window->removeAllNodesWithTag(tag);
}

}  // namespace

const uint32_t IngameSubsidiary::ACTION_ID_FREE_SPIN_LIGHT = ActionMgr::genId();

IngameSubsidiary::IngameSubsidiary() = default;
IngameSubsidiary::~IngameSubsidiary() = default;

IngameSubsidiary& IngameSubsidiary::getInstance()
{
    static IngameSubsidiary instance;
    return instance;
}

// The left panel comes first; flashLights pairs this order with m_sideLights by index.
std::array<PanelLines*, 2> IngameSubsidiary::linePanels()
{
    return {machine().getLeftPanelLines(), machine().getRightPanelLines()};
}

IWindow* IngameSubsidiary::particleScreen()
{
    return UiSystem::getInstance().getParticleScreen();
}

// Null until the lobby is initialised, so callers have to test it.
PanelMaskParticle* IngameSubsidiary::celebrationMask()
{
    return PanelLobby::isInitialized() ? PanelLobby::getInstance().getPanelMaskParticle() : nullptr;
}

void IngameSubsidiary::initParticles()
{
    prepare(m_bigWin, "tick:bigwin big win creation duration %lf");
    prepare(m_superWin, "tick:bigwin super win creation duration %lf");
    prepare(m_megaWin, "tick:bigwin mega win creation duration %lf");
    for (SlotClips::Clip& light : m_sideLights) {
        if (!light)
            light = SlotClips::create("win_sfx_3");
    }
    for (int32_t line = 0; line < maxLines(); ++line) {
        // Only a ribbon without inited particles is played, hidden and stopped here; for the
        // others createLine just applies the current line count and scale.
        if (LineLinkerParticle* ribbon = createLine(line); ribbon && !ribbon->hasParticleInited()) {
            ribbon->playParticle();
            ribbon->hideParticle();
            ribbon->stopParticle();
        }
    }
}

void IngameSubsidiary::releaseParticles()
{
    release(m_bigWin);
    release(m_superWin);
    release(m_megaWin);
    for (SlotClips::Clip& light : m_sideLights)
        SlotClips::drop(light);
}

void IngameSubsidiary::terminate()
{
    // The light loop stops first, because flashLights works on the side lights that
    // releaseParticles drops.
    stopFreeSpinLight();
    releaseParticles();
    m_lines.clear();
    reset();
}

// Clears each window of the listed tags and hides the mask. The ribbons in m_lines are not
// touched; showLines with a count of 0 hides those.
void IngameSubsidiary::stopAllAnimations()
{
    removeTagged(machine().getPanelOutline(), {kIconFrames, kReelLight, kOutlineScan});
    removeTagged(particleScreen(), {kBonusTitle, kCelebration, kFreeSpinTitle, kScreenEffects});
    removeTagged(machine().getPanelParticle(), {kCelebration, kIconFrames});
    if (PanelMaskParticle* mask = celebrationMask()) {
        removeTagged(mask, {kCelebration, kIconFrames});
        mask->setMaskVisible(false);
    }
    machine().setFinalIcons();
}

// The winning lines in turn

void IngameSubsidiary::playRepeatWinAnimation(engine::Node* node)
{
    using namespace engine::actions;
    // The steps hold an index and not a win, because the list can change while the cycle runs;
    // once findWin yields null, a step does nothing. With three wins a round lasts 12 seconds: the
    // first win is framed at 0, its ribbon shows and its wilds turn at 2, and the second is framed
    // at 4.
    std::vector<engine::ActionPtr> steps;
    steps.reserve(machine().getWinInfoList().size());
    for (size_t index = 0; index < machine().getWinInfoList().size(); ++index) {
        steps.push_back(sequence(call([this, index] { frameWin(index); }), delay(kCycleStepTime),
                                 call([this, index] { showWinLine(index); }), call([this, index] { turnWilds(index); }),
                                 delay(kCycleStepTime)));
    }
    // Nothing starts without a node or a win. The count is finite but large: even a single win
    // goes on for 400000 seconds, over four days, unless the node's actions are ended.
    if (node && !steps.empty())
        node->run(repeat(sequence(std::move(steps)), kCycleRepeats));
}

void IngameSubsidiary::frameWin(size_t index)
{
    const auto* win = findWin(index);
    if (!win)
        return;
    const std::string_view sound =
        SoundMgr::getHighrateSfx(HandlerSlotGame::getInstance().getIconIdOnLine(win->lineIndex));
    if (sound != SoundConfig::SFX_NULL)
        SoundMgr::getInstance().playSfx(sound);
    hideLinesAndFrames();
    for (const SlotGrid::Cell cell : win->cells())
        frameIcon(GameDefine::getIconPointOfLine(win->lineIndex, cell.reel));
}

void IngameSubsidiary::showWinLine(size_t index)
{
    if (const auto* win = findWin(index)) {
        // Takes away the frames that frameWin put up one step earlier, so the ribbon shows without
        // them.
        hideLinesAndFrames();
        showLine(win->lineIndex, true, true);
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_SCAN_LINE);
    }
}

void IngameSubsidiary::turnWilds(size_t index)
{
    const auto* win = findWin(index);
    if (!win)
        return;
    for (const auto [row, reel] : win->cells()) {
        if (machine().getIconInfo(row, reel).iconId == GameDefine::ICON_ID_WILD)
            machine().getPanelRollers()[reel]->runWildIconAnimation(row);
    }
}

void IngameSubsidiary::hideLinesAndFrames()
{
    // A count of 0 blends out every ribbon and sets m_shownLines to 0, so a following count of 3
    // animates buttons 0, 1 and 2 again.
    showLines(0, false);
    machine().getPanelOutline()->removeAllNodesWithTag(kIconFrames);
}

// Two sparks chase each other round the icon, from opposite corners.
void IngameSubsidiary::frameIcon(Point centre)
{
    constexpr float kSpeed = 400;
    constexpr int kPasses = 2;
    IWindow* outline = machine().getPanelOutline();
    const float half = GameDefine::getIconSize(GameDefine::m_fScale).width / 2;
    // With a half of 50, the first spark starts at (-50, 50) from the centre and the second at
    // (50, -50). Both visit the corners in the same order, half a lap apart, and the repeated
    // start point closes the lap.
    for (const float reach : {half, -half}) {
        const Point start = centre + Point{-reach, reach};
        const std::vector lap{start, centre + Point{reach, reach}, centre + Point{reach, -reach},
                              centre + Point{-reach, -reach}, start};
        const auto spark =
            LineParticle::create("particles_slot/line_frame.plist", lap, kSpeed, kPasses, outline, kSparkLife);
        outline->setNodeTag(spark.get(), kIconFrames);
    }
}

// Lights

void IngameSubsidiary::playHighRateAnimation(int32_t reel)
{
    constexpr float kLightLife = 3;
    constexpr Point kLightOffset{0, 110 * GameDefine::m_fScale};
    // Without the clip, the sound and the frames still follow.
    if (const auto light = MovieClipParticle::create("movie_clips_slot/win_sfx_1.xml", kLightLife)) {
        light->setBlendFunc(engine::Blend::Additive);
        light->setPosition(GameDefine::getIconPointOfLine(0, reel) + kLightOffset);
        light->play(0, true, MovieClipParticle::kEndless);
        light->bindToWindow(machine().getPanelOutline(), Effect::kInPlace | IWindow::NODE_LAYER_LISTEN_UPDATE,
                            kReelLight);
    }
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_HIGH_RATE_LIGHT);
    for (int32_t row = 0; row < SlotGrid::kRows; ++row) {
        if (HandlerSlotGame::getInstance().isHighRateWinIcon(row, reel))
            frameIcon(GameDefine::getIconPoint(row, reel));
    }
}

void IngameSubsidiary::removeAllHighRateAnim()
{
    // The frames of the win cycle share kIconFrames, so they go too.
    removeTagged(machine().getPanelOutline(), {kReelLight, kIconFrames});
}

void IngameSubsidiary::playFreeSpinLight()
{
    using namespace act;
    // A running loop is left alone, so repeated calls neither restart nor stack it. A new one
    // flashes at once and then every 1.5 seconds.
    if (ActionMgr::getInstance().isActionRunning(ACTION_ID_FREE_SPIN_LIGHT))
        return;
    runAction(this, withId(ACTION_ID_FREE_SPIN_LIGHT,
                           loop(kForever, sequence(call([this] { flashLights(); }), delay(kLightInterval)))));
}

void IngameSubsidiary::stopFreeSpinLight()
{
    ActionMgr::getInstance().removeActionById(ACTION_ID_FREE_SPIN_LIGHT);
}

void IngameSubsidiary::flashLights()
{
    constexpr float kSpeed = 1200;
    const PanelFrontBg* frame = machine().getPanelFg();
    if (!frame)
        return;
    for (size_t side = 0; side < m_sideLights.size(); ++side) {
        if (m_sideLights[side])
            m_sideLights[side]->bindToWindow(linePanels()[side]);
        SlotClips::playOnce(m_sideLights[side]);
    }
    // The first null splitter ends the loop. For a splitter 300 high, the spark runs from 150 on
    // one side of its centre to 150 on the other.
    for (int32_t index = 0; const Picture* splitter = frame->getSplitter(index); ++index) {
        const Point centre = CoordinateUtil::uiPosition2ScenePosition(splitter->getScreenPositionCenter());
        const Point upwards{0, splitter->getSize().height / 2};
        LineParticle::create("particles_slot/midline.plist", {centre - upwards, centre + upwards}, kSpeed, 1,
                             machine().getPanelOutline(), kSparkLife);
    }
}

// Pay lines

LineLinkerParticle* IngameSubsidiary::createLine(int32_t line)
{
    // The lookup adds an entry even when no ribbon can be created. That entry stays null and the
    // next call tries again, so callers must test the result.
    engine::Ref<LineLinkerParticle>& ribbon = m_lines[line];
    if (!ribbon)
        ribbon = LineLinkerParticle::create(machine().getPanelOutline(), line, maxLines(), GameDefine::m_fScale);
    if (ribbon)
        ribbon->reset(line, maxLines(), GameDefine::m_fScale);
    return ribbon.get();
}

void IngameSubsidiary::showLine(int32_t line, bool visible, bool withParticle)
{
    LineLinkerParticle* ribbon = createLine(line);
    if (!ribbon)
        return;
    if (!visible) {
        // A hidden ribbon stays in m_lines, ready to be blended in again.
        ribbon->stopParticle();
        return ribbon->blendOut();
    }
    ribbon->blendIn();
    if (withParticle)
        ribbon->playParticle();
}

void IngameSubsidiary::showLines(int32_t count, bool withParticle)
{
    // With 5 lines shown and a count of 8, buttons 5, 6 and 7 animate; going down to 3 animates
    // none. The exchange stores the new count and starts from the old one.
    for (int32_t line = std::exchange(m_shownLines, count); line < count; ++line) {
        for (PanelLines* buttons : linePanels())
            buttons->animateButton(line);
    }
    for (int32_t line = 0; line < count; ++line)
        showLine(line, true, withParticle);
    // Covers the ribbons from index count upwards. Their keys exist already, so the lookup in
    // createLine adds nothing to the map during this walk.
    for (auto hidden = m_lines.lower_bound(count); hidden != m_lines.end(); ++hidden)
        showLine(hidden->first, false, false);
}

void IngameSubsidiary::resetLineIcons(int32_t themeId)
{
    for (PanelLines* buttons : linePanels()) {
        // A machine with MAX_LINE lines shows no line buttons, though they are reset all the same.
        buttons->setVisible(maxLines() < GameDefine::MAX_LINE);
        buttons->reset(themeId, maxLines(), buttons == machine().getLeftPanelLines(), GameDefine::m_fScale);
    }
}
