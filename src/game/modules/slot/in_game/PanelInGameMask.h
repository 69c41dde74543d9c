#pragma once

#include "game/modules/slot/in_game/SlotGrid.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

#include <cstdint>
#include <map>
#include <vector>

class PanelSlotGame;
class RollSpecialIcon;

/// The layer that dims the reels and lifts the icons that matter above the dimming: scatters, bonus icons, and the
/// cells that turn wild. It shows nothing until it has its game panel and a theme is entered.
class PanelInGameMask : public Panel {
public:
    static constexpr std::string_view BOOST_CHANGE_ICON = "BOOST_CHANGE_ICON";

    struct ICON_INFO_tag {
        int32_t iconId = 0;
        int32_t row = 0;
        int32_t reel = 0;
    };
    /// By the cell's index, so row by row and each cell once.
    using Icons = std::map<int32_t, ICON_INFO_tag>;

    void setPanelGame(PanelSlotGame* game) { m_game = game; }

    void fadeIn();
    void fadeOut();
    /// Removes all that the layer shows, but for its background.
    void clear();

    Icons collectAllIcons(int32_t iconId) const;
    /// Only those that are part of a win.
    Icons collectWinIcons(int32_t iconId) const;

    // Copies of icons, and the effects over them.
    void playScatterIconAnimation();
    void playScatterIconEffectAnimation();
    void playBonusIconAnimation();
    void playBonusIconEffectAnimation();
    void playMetagameIconAnimation();
    void playMetagameIconEffectAnimation();

    // The special wild, in order: it flashes, lightning runs along its reel, and the other cells flip.
    void playStartSpecialWildIconAnimation();
    void playSpecialWildLightning();
    void playSpecialWildIconAnimation();

    /// Readies a cell to flip, and returns the number by which to flip it.
    int32_t addBoostFlipIconToStage(int32_t row, int32_t reel, int32_t oldIconId, int32_t newIconId);
    void playBoostChangeIconFlipAnimation(int32_t number);
    void doBoostFlipIconEnd();

protected:
    /// It draws as a panel does: it fades through its own alpha, and its effects are nodes.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelInGameMask>(); }

private:
    static int32_t getCurrThemeId();
    static int32_t getIconId(int32_t row, int32_t reel);
    bool isReady() const { return m_game && getCurrThemeId() != GameDefine::INVALID_THEME_ID; }

    void addCopies(const Icons& icons);
    void addBonusFrames(const Icons& icons);
    /// Hides the reel's own picture, which is left holding `finalIconId`.
    RollSpecialIcon* coverCell(SlotGrid::Cell cell, int32_t finalIconId);

    static inline int32_t m_nBoostFlipTag = 0;

    PanelSlotGame* m_game = nullptr;
    std::vector<RollSpecialIcon*> m_iconsToFlip;
    ActionHandle m_fade{this};
};
