#pragma once

#include "engine/Ref.h"
#include "game/custom_controls/SharedWindow.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

#include <cstdint>
#include <memory>

class Button;
class Label;
class MovieClipParticle;
class PanelPayTable;
class Picture;

/// The bar under the slot machine. It holds the player's choice of lines and bet, shows the win, and hands the spin
/// and stop buttons on to PanelSlotGame.
class PanelSpinBar : public Panel, public SharedWindow<PanelSpinBar> {
public:
    PanelSpinBar();
    ~PanelSpinBar() override;

    bool onCreated();
    bool postAttachedFromXml() override;
    /// Puts the bar at the bottom of the screen.
    void adjustBoostLayer();

    /// Takes the lines and the bet that the theme starts with.
    void reset();
    /// For a screen that has just been entered.
    void resetUi();
    void resetOutOfCoinsFrrPvpSpinSet();
    void updateUi();
    /// Also PanelSlotGame's. They stay off during free spins.
    void enableButtons(bool enable);

    /// `linesIndex` is the last line to play, from 0. Beyond the theme's lines it starts over.
    void setSelectLines(int32_t linesIndex);
    int32_t getLines() const { return m_linesIndex + 1; }
    int64_t getBetPerLine() const;
    int64_t getTotalBet() const { return getBetPerLine() * getLines(); }

    /// 0 wishes the player luck.
    void setWinCoins(int64_t coins);
    Point getLblWinScreenPos() const;
    Point getSpinBtnRisingExpPos() const;

    /// Explains a machine of 99 lines, the first two times that one is entered.
    void showLineDes();

    /// Whether the bet is one that lightning plays over.
    bool isAddBetLightAct() const;
    void addBetLightningMc();
    void romoveBetLightningMc();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelSpinBar>(); }

private:
    Button* bindButton(std::string_view id, void (PanelSpinBar::*onClicked)());
    void onStartClicked();
    void onStopClicked();
    void onLineClicked();
    void onBetClicked();
    void onMaxBetClicked();
    void onPayTableClicked();
    void onExchangeClicked();

    void selectMaximum();
    void showStopButton(bool stop);
    void updateBetLightning();

    Panel* m_PanelFunction = nullptr;
    Picture* m_PicLineDes = nullptr;
    Button* m_BtnStartNewGame = nullptr;
    Label* m_LblLine = nullptr;
    Button* m_BtnLine = nullptr;
    Panel* m_PanelBet = nullptr;
    Label* m_LblBet = nullptr;
    Button* m_BtnBet = nullptr;
    Button* m_BtnMaxLine = nullptr;
    Label* m_LblTotalBet = nullptr;
    Button* m_BtnSpinStop = nullptr;
    Button* m_BtnSpinStart = nullptr;
    Button* m_BtnPvpMaxBet = nullptr;
    Label* m_LblWin = nullptr;
    Label* m_LabWinTitle = nullptr;
    Button* m_BtnPayTable = nullptr;

    int32_t m_linesIndex = 0;
    int32_t m_betIndex = 0;
    std::unique_ptr<PanelPayTable> m_payTable;  ///< Made on first use.
    engine::Ref<MovieClipParticle> m_betLightning;
    ActionHandle m_lineHint{this};
};
