#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/SharedWindow.h"
#include "game/modules/tournament/1v1/GemFlight.h"
#include "ui/timeline/TimeLineHandle.h"

class Label;
class LabelLoading;
class PanelOpponentRoller;
class Picture;
class UserImage;

/// The search for an opponent. Once the roller has stopped on one, both stakes fly into the pot and the server is told
/// that the player is ready. The table opens and closes it; the player can only ask to cancel.
class Dialog1v1FindOpponent : public DialogBase, public SharedWindow<Dialog1v1FindOpponent> {
public:
    Dialog1v1FindOpponent() : DialogBase("ui/huds/1280x720/dialog1v1FindOpponent.xml") {}

    void setupUi();
    void findOpponent();
    void foundOpponent(int32_t headId);
    void stopFindOpponent();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Dialog1v1FindOpponent>(); }

private:
    struct Stake {
        Label* label = nullptr;
        Picture* icon = nullptr;
        int32_t shown = 0;
        GemFlight flight;
    };

    bool onInitialized() override;
    void onClose() override;
    bool onKeyPressed(KEY_CODE code) override;

    void onRollEnd();
    void fillPot();
    void payIn(Stake& stake, int32_t amount);
    void onPotFilled();
    void showAmounts();

    Label* m_LblReward = nullptr;
    Picture* m_PicReward = nullptr;
    Button* m_BtnCancel = nullptr;
    UserImage* m_HeadSelf = nullptr;
    PanelOpponentRoller* m_OpponentRoller = nullptr;
    LabelLoading* m_LblSeekOpponent = nullptr;

    Stake m_self;
    Stake m_opponent;
    int32_t m_pot = 0;
    int32_t m_fullPot = 0;
    float m_rate = 0;
    TimeLineHandle m_flash{this};
};
