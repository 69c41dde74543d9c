#pragma once

#include "game/modules/in_game/BlinkingHint.h"
#include "game/modules/in_game/PictureAwardBall.h"
#include "game/utils/GameDefine.h"
#include "ui/Panel.h"

#include <array>

class ActionSequeue;
class Button;

/// The strip of drawn balls: the newest lies large in slot 0, the earlier ones roll on through the small slots. Each
/// number is called as its ball arrives; the mega room rolls a whole draw into the small slots and calls it afterwards.
class PanelBallList : public Panel {
public:
    bool postAttachedFromXml() override;

    /// Starts following the round, from its newest ball.
    void showList();
    void hideList();
    void setMode(GAME_MODE mode) { m_slots = mode == GAME_MODE::EXTRA_BALL ? kMostSlots - 1 : kMostSlots; }
    void resetTheme(int32_t resId);

    /// Whether balls are bought one by one. It empties the strip.
    void switchToGoOnBingo(bool on);
    void setBtnGetExtra(Button* button);
    void setEnableGetExtralBallBtn(bool enable);

    /// Has the ball with that number swell in the next frame, and `sequence` wait for it. Null when it is not in view.
    PictureAwardBall* notifyMarked(int32_t number, ActionSequeue& sequence);

    /// The scale at which a ball fills a slot in that mode.
    static float calculateScale(Picture::SCALE_MODE mode, Size ball, Size slot);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBallList>(); }

private:
    static constexpr int32_t kMostSlots = 6;

    [[nodiscard]] Point getSlotPosition(int32_t slot) const;
    [[nodiscard]] ActionPtr moveIntoSlot(PictureAwardBall* ball, int32_t slot) const;
    void hideBalls();
    void onShowRewardBall();
    void playBallShowAct();
    void onBallArrived();
    void callQueuedNumbers();
    void zoom(PictureAwardBall* ball);

    Picture* m_PicBorder = nullptr;
    BlinkingHint m_hint;
    WeakRef<Button> m_BtnGetExtra;
    /// One more than there are slots, for the ball that leaves.
    std::array<PictureAwardBall*, kMostSlots + 1> m_balls{};
    const PictureAwardBall* m_largeBall = nullptr;
    int32_t m_slots = kMostSlots;

    Point m_largeSlot;
    float m_firstGap = 0;
    float m_spacing = 0;
    float m_smallScale = 1;
    std::string m_layoutColor;
    int32_t m_resId = 1;
    Point m_numberOffset;

    bool m_extraBalls = false;
    std::vector<int32_t> m_numbersToCall;
    ActionHandle m_roll{this};
    ActionHandle m_calls{this};
    ActionHandle m_zoom{this};
    ActionHandle m_flash{this};
};
