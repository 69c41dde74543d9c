#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "game/utils/CountDownUtil.h"
#include "ui/timeline/TimeLineHandle.h"

#include <array>

class Button;
class Label;
class PanelTournamentRankItem;
class Picture;

/// The scratch room's page in place of buying cards. Its first face has the standings, its second the rule and the
/// button that spends one power on a play. It raises EVENT_CLICK_BUY_CARD when the cards have been asked for.
class PanelEnterTounamentScratch : public SoundPanel {
public:
    enum class PANEL_MODE { PLAY_NOW, RULE };

    bool postAttachedFromXml() override;
    void onEnterPanel() override;
    void onExitPanel() override;

    void setupUi();
    void setupInternalUi(PANEL_MODE mode);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelEnterTounamentScratch>(); }

private:
    void bindPlayNowFace();
    void bindRuleFace();

    void updateScore();
    void updateRoundTime();
    void updateRule();
    void updatePower();
    void updatePowerClient();
    void updatePlayNowState();

    void onPlayInRuleClicked();
    void playPowerChangeATL();
    void removeMoveLighting();
    void lightUpButton();
    /// From grey at 0 to full colour at 1.
    void onSetColorMatrix(float saturation);
    void doBuyCard();

    Panel* m_PanelPlayNow = nullptr;
    Label* m_LblSelfRank = nullptr;
    Label* m_LblSelfScore = nullptr;
    std::array<PanelTournamentRankItem*, 3> m_leaders{};
    Button* m_BtnPlay = nullptr;
    Label* m_LblHHigh = nullptr;
    Label* m_LblHLow = nullptr;
    Label* m_LblMHigh = nullptr;
    Label* m_LblMLow = nullptr;

    Panel* m_PanelRule = nullptr;
    Label* m_LblRule = nullptr;
    Label* m_LblPower = nullptr;
    Picture* m_PicLightingFrom = nullptr;
    Picture* m_PicLightingTo = nullptr;
    Button* m_BtnPlayInRule = nullptr;

    CountDownUtil m_roundCountDown;
    bool m_followsPower = true;  ///< False until the animation has shown the power that it spends.
    WeakRef<Picture> m_flyingLighting;
    TimeLineHandle m_powerChange{this};
};
