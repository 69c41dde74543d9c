#pragma once

#include "base/IEventDispatcher.h"
#include "engine/Ref.h"
#include "game/modules/slot/in_game/ResultPlan.h"
#include "ui/Geometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Node;
}
class BigWinParticle;
class IWindow;
class LineLinkerParticle;
class MegaBigWinParticle;
class MovieClipParticle;
class PanelLines;
class PanelMaskParticle;
class SuperBigWinParticle;

/// Stages what the slot machine shows round its reels: the result of a spin, the pay lines, the lights of free spins.
/// It reads the handlers and draws on PanelSlotGame, which must exist; it sends nothing.
class IngameSubsidiary : public IEventDispatcher {
public:
    static const uint32_t ACTION_ID_FREE_SPIN_LIGHT;

    static IngameSubsidiary& getInstance();

    /// Builds the heavy effects when the screen is entered, so that no spin has to.
    void initParticles();
    /// Frees them, but for the pay lines.
    void releaseParticles();
    void terminate();
    void reset() { m_shownLines = 0; }
    /// Takes every effect of a result off the screen. The node that runs the result is its owner's to stop.
    void stopAllAnimations();

    // The result of a spin

    void calculateBigWinActTime();
    void resetBigActTime() { m_bigWinTimes = {.total = m_bigWinTimes.total}; }
    float getBigWinActTotalTime() const { return m_bigWinTimes.total; }

    /// Runs the result as an action of `node`, which ends by calling `PanelSlotGame::nextRolling`.
    void playResultActions(engine::Node* node, const ResultPlan::Result& result);
    /// Shows the winning lines in turn, until the node's actions are stopped.
    void playRepeatWinAnimation(engine::Node* node);
    /// Frames the high icons that win on a reel which has just landed.
    void playHighRateAnimation(int32_t reel);
    void removeAllHighRateAnim();
    void bankruptcyProtectAddConins();

    void playFreeSpinLight();
    void stopFreeSpinLight();

    // Pay lines, from 0

    /// Shows the first `count` lines and hides the others.
    void showLines(int32_t count, bool withParticle);
    void showLine(int32_t line, bool visible, bool withParticle);
    LineLinkerParticle* createLine(int32_t line);
    /// Lays out the lines' buttons for a theme.
    void resetLineIcons(int32_t themeId);

private:
    /// Effects are stopped by taking all of a tag off their window.
    enum Tag : uint32_t {
        kIconFrames = 1,
        kReelLight = 2,
        kBonusTitle = 3,
        kOutlineScan = 4,
        kFlyingCoins = 5,
        kFlyingGems = 6,
        kCelebration = 7,
        kFreeSpinTitle = 8,
        kScreenEffects = 10,
    };

    IngameSubsidiary();
    ~IngameSubsidiary() override;

    void perform(ResultPlan::Step step);
    void showWinLines();
    void scanOutline();
    void flyWinnings();
    void flyToTopBar(int64_t amount, Tag what);
    void countBigWin();
    void celebrateBigWin();
    void celebrateSuperWin();
    void celebrateMegaWin();
    void showTitle(const std::string& picture, float starsWidth, Tag tag);

    // The steps of the cycle, for an index into the win list.
    void frameWin(size_t index);
    void showWinLine(size_t index);
    void turnWilds(size_t index);

    void frameIcon(Point centre);
    void hideLinesAndFrames();
    void flashLights();

    static std::array<PanelLines*, 2> linePanels();
    static IWindow* particleScreen();
    /// The lobby's, which the slot screen borrows.
    static PanelMaskParticle* celebrationMask();

    int32_t m_shownLines = 0;
    std::map<int32_t, engine::Ref<LineLinkerParticle>> m_lines;
    engine::Ref<BigWinParticle> m_bigWin;
    engine::Ref<SuperBigWinParticle> m_superWin;
    engine::Ref<MegaBigWinParticle> m_megaWin;
    std::array<engine::Ref<MovieClipParticle>, 2> m_sideLights;  ///< Left and right.
    BigWinTimes m_bigWinTimes;
};
