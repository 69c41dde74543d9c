#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "game/modules/slot/in_game/HandlerSlotGame.h"
#include "game/utils/MyTimer.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

#include <cstdint>
#include <memory>
#include <vector>

class Label;
class PanelFrontBg;
class PanelInGameMask;
class PanelLines;
class PanelLinesEvent;
class PanelRoller;
class PanelThemeIntroduction;
struct HandlerRoleEvent;

/// The slot machine. It starts a spin, stops the reels on the server's result, has IngameSubsidiary show that, and
/// then decides what follows: a bonus game, a free spin, an automatic spin, or waiting for the player.
///
/// The spin bar and the auto-spin drawer must exist before it.
class PanelSlotGame : public Panel, public SharedWindow<PanelSlotGame> {
public:
    PanelSlotGame();
    ~PanelSlotGame() override;

    bool onCreated();
    bool postAttachedFromXml() override;
    void onEnterScreen();
    void onExitScreen();

    // Play

    /// Does nothing during a spin or a bonus game, while one is due, and while the theme is being left.
    void requestStartRolling();
    /// Goes on from a finished spin. Whatever has held the play up calls it when that is over.
    void nextRolling();
    /// The same, but only while spinning automatically.
    void continueAutoSpin();
    /// Stops the reels as soon as the result allows.
    void stopSpin();
    void stopAutoSpin();
    /// Also marks the coming spin as the player's own.
    void closeAutoSpinSetinPanel();

    bool isRolling() const { return m_rolling; }
    bool isAutoSpining() const { return m_autoSpinning; }
    /// Whether this spin is a free or an automatic one.
    bool isAuto() const { return m_auto; }
    bool isBigWinLocked() const { return m_bigWinLocked; }

    // Display

    void updateUi();
    /// Of the drawer's handle and the lines' buttons.
    void enableButtons(bool enable);
    /// Winnings that were still on their way reach the top bar at once.
    void stopAllAnimations();
    void setPanelFreeSpin(bool visible) { m_PanelFreeSpin->setVisible(visible); }
    /// Counts the coins won in a tip over the reels, and in the spin bar.
    void showWinCoinsTipPanel();
    /// Counts them in the spin bar only. A big win locks the buttons while it is celebrated.
    void actionAddWinCoins();
    void playHighRateAnimation(int32_t reel);

    // The reels' cells

    void setFinalIcons();
    /// With an icon other than 0 the hidden cell also takes that.
    void hidSpecialIcon(int32_t row, int32_t reel, int32_t iconId);
    void showAllRollIcon();
    Point getPanelRollerIconPos(int32_t row, int32_t reel) const;
    Point getPanelRollerIconPosCenter(int32_t row, int32_t reel) const;
    static const NetIcon& getIconInfo(int32_t row, int32_t reel);
    /// What the reel stops on, before a special wild has changed it.
    static const NetIcon& getOriginalResultIconInfo(int32_t row, int32_t reel);

    const std::vector<HandlerSlotGame::WIN_INFO_tag>& getWinInfoList() const { return m_wins; }
    static int64_t getAddCoins() { return HandlerSlotGame::getInstance().getAddCoins(); }

    /// Null until a theme has given the machine its frame.
    PanelFrontBg* getPanelFg() const;
    PanelInGameMask* getInGameMask() const { return m_Panel_Mask; }
    PanelLines* getLeftPanelLines() const { return m_PanelLineLeft; }
    PanelLines* getRightPanelLines() const { return m_PanelLineRight; }
    Panel* getPanelOutline() const { return m_PanelOutline.get(); }
    Panel* getPanelParticle() const { return m_PanelParticle; }
    const std::vector<PanelRoller*>& getPanelRollers() const { return m_reels; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelSlotGame>(); }
    bool onKeyPressed(KEY_CODE code) override;

private:
    // PanelSlotGame.cpp: the panel and what it shows.
    void bindChildren();
    void bindReels();
    void listen();
    void loadThemeBackground();
    bool openThemeIntroduction();
    void onIntroductionClosed();
    void onEnterTheme();
    void onLeaveTheme();
    void showTheme();
    void reset();
    static std::vector<int32_t> getRollerIconIds();
    void updateSpinMarkers();
    void hideWinCount();
    void onUpdate(const SystemEvent& event);
    void shake();
    void enableAllButtons(bool enable);
    void onExperienceGained(const HandlerRoleEvent& event);
    void onBankruptcyCoins();

    // PanelSlotGamePlay.cpp: the course of a spin.
    void onSpinResultReturn();
    void stopReels(float firstTime, float step);
    void onRollEnd(int32_t reel);
    void removeHighRateAnimations();
    void rollingEnd();
    void showFreeSpinsAward();
    void onFreeSpinsAwardClosed();
    void enterBonusGame();
    void onBonusGameReady();
    void onLineSelected(const PanelLinesEvent& event);
    void onAutoSpinButton();
    void onAutoSpinSelected();

    Panel* m_PanelBg = nullptr;
    Panel* m_PanelFrontBg = nullptr;
    Panel* m_PanelFreeSpin = nullptr;
    Label* m_LblNumFreeSpin = nullptr;
    Panel* m_PanelAutoSpin = nullptr;
    Panel* m_PanelParticle = nullptr;
    PanelInGameMask* m_Panel_Mask = nullptr;
    PanelLines* m_PanelLineLeft = nullptr;
    PanelLines* m_PanelLineRight = nullptr;
    Panel* m_PanelWinTip = nullptr;
    Label* m_LbWinTipCoins = nullptr;
    std::vector<PanelRoller*> m_reels;
    /// Lent to each theme's frame in turn, with the pay lines that it carries.
    std::unique_ptr<Panel> m_PanelOutline;
    std::unique_ptr<PanelThemeIntroduction> m_introduction;

    bool m_rolling = false;
    bool m_stopRequested = false;
    bool m_resultReceived = false;
    bool m_autoSpinning = false;
    bool m_auto = false;
    bool m_bigWinLocked = false;
    MyTimer m_bigWinTimer;
    std::vector<HandlerSlotGame::WIN_INFO_tag> m_wins;

    int32_t m_shakeFrames = 0;
    Point m_layoutPosition;
    /// Runs the result and the cycle of winning lines. The panel steps it, so it rests while another scene shows.
    engine::Ref<engine::Node> m_resultHost;
    ActionHandle m_winCount{this};
    ActionHandle m_winTip{this};
};
