#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/SharedWindow.h"
#include "game/modules/tournament/1v1/GemFlight.h"
#include "ui/timeline/TimeLineHandle.h"

class Label;
class Picture;
class UserImage;

/// Crowns the winner of a duel, and flies the pot to them.
class Dialog1v1Result : public DialogBase, public SharedWindow<Dialog1v1Result> {
public:
    Dialog1v1Result() : DialogBase("ui/huds/1280x720/dialog1v1Result.xml") {}

    void setupUi();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Dialog1v1Result>(); }

private:
    bool onInitialized() override;
    void onClose() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

    engine::Ref<TimeLine> createWinnerATL();
    void showPot(int32_t amount);
    void onPlayClicked();

    Picture* m_PicWinner = nullptr;
    Panel* m_PanelShine = nullptr;
    Label* m_LblReward = nullptr;
    Picture* m_PicCash = nullptr;
    Button* m_BtnPlay = nullptr;
    UserImage* m_HeadSelf = nullptr;
    UserImage* m_HeadOpponent = nullptr;

    // Over the player's head, and the way from there to the opponent's.
    Point m_winnerHome;
    Point m_shineHome;
    Point m_across;

    int32_t m_pot = 0;
    GemFlight m_payOut;
    TimeLineHandle m_shine{this};
};
