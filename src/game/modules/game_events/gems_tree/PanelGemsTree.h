#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "game/modules/game_events/BrakingRun.h"

#include <array>

class DynamicallyScrollContainer;
class Label;
class PanelGemsCard;
struct HandlerEventCenterEvent;

/// The gems tree: a paid spin sends a light round ten cards to the one that the server has picked, beside a ticker of
/// the latest winners.
class PanelGemsTree : public SoundPanel {
public:
    /// How far the light travels on each card.
    static constexpr std::array<float, 10> S_GEM_CARD_DISTANCE{135, 135, 135, 140, 140, 135, 135, 135, 140, 140};

    /// Where a card, counted from 0, begins on the light's way.
    [[nodiscard]] static float getDistanceByIndex(int card);
    /// The card that the light is on after that distance, on whichever lap.
    [[nodiscard]] static int getCardIndex(float distance);

    bool postAttachedFromXml() override;
    void setupUi();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelGemsTree>(); }

private:
    static constexpr int kNoCard = -1;

    void bindTicker();
    [[nodiscard]] PanelGemsCard* getCard(int index) const;
    void updateGemsInfo();
    void updateGemsMsg();
    void updateUi();
    void addMessage(std::string_view name, int32_t gems, bool own);

    void onSpinClicked();
    void onSpinAck(const HandlerEventCenterEvent& event);
    void spin(float target, float cruiseSeconds, float brakingSeconds);
    void onSystemUpdate(const SystemEvent& event);
    void moveLight();
    void stopSpin();
    void releaseGems();
    void becomeIdle();

    IWindow* m_BtnSpin = nullptr;
    Label* m_LblGems = nullptr;
    Label* m_LblLeftDays = nullptr;
    DynamicallyScrollContainer* m_ScrollContainerWinners = nullptr;
    LayoutXml m_rowLayout;
    std::array<PanelGemsCard*, S_GEM_CARD_DISTANCE.size()> m_cards{};

    int32_t m_shownCost = 0;
    bool m_spinning = false;  ///< Until the winning card has stopped flashing.
    BrakingRun m_run;
    int m_litCard = kNoCard;
    int m_wonCard = kNoCard;
    int32_t m_wonGems = 0;
};
