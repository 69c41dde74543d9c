#pragma once

#include "game/modules/in_game/PanelSpecialReward.h"
#include "game/utils/TextColor.h"
#include "ui/action/ActionHandle.h"
#include "ui/widgets/Button.h"

class Picture;

/// Raised by a cell on itself.
struct ButtonLotteryEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_MARK_END);  ///< The daub of a called number has taken its final look.
};

/// One number of a bingo card, with its daub, the boost that lies on it, and the rewards that fly out of it.
///
/// A checked cell shows a mark, which may be the player's mistake. A locked one has been daubed for good.
class ButtonLottery : public Button {
public:
    /// What can lie on a cell. The values are the boosts' effect types.
    enum EFFECT : int32_t {
        EFFECT_NONE = 0,
        EFFECT_AUTO_MARK = 1,
        EFFECT_COINS = 2,
        EFFECT_DOUBLE_EXP = 3,
        EFFECT_DOUBLE_PAYOUT = 4,
        EFFECT_BINGO = 5,
        EFFECT_CHEST = 6,
    };

    static constexpr float FADE_IN_ALPHA = 0.9f;
    /// The colour style of the numbers in the current theme.
    static inline std::string TEXT_COLOR_CARD_NUM = TextColor::TEXT_COLOR_CARD_NUM;

    ButtonLottery();

    bool postAttachedFromXml() override;
    /// A fresh cell of the same class and layout. Every derived class overrides it.
    [[nodiscard]] virtual std::unique_ptr<ButtonLottery> clone() const { return cloneWindow(*this); }
    /// Takes the background that the current room's type gives a cell.
    virtual void resetTheme(int32_t resId);
    /// An undaubed number with nothing on it.
    virtual void reset();
    virtual void onBeginMark() {}
    /// Makes this cell's number colour that of all cells.
    void updateLotteryAttribute() const;

    /// False, and nothing changes, outside the 5 x 5 grid.
    bool initLottryInfo(int32_t row, int32_t col);
    [[nodiscard]] int32_t getRow() const { return m_row; }
    [[nodiscard]] int32_t getCol() const { return m_col; }
    /// Also resets the cell.
    void setBingoNumber(int32_t number);
    [[nodiscard]] int32_t getBingoNumber() const { return m_number; }
    void setCenterLottery(bool center);
    [[nodiscard]] bool isCenterLottery() const { return m_center; }
    /// The badge, which shows while the count is above 0.
    void setCount(int32_t count);

    [[nodiscard]] Picture* getPicReward() const { return m_PicReward; }
    [[nodiscard]] Picture* getPicSatate() const { return m_PicState; }
    [[nodiscard]] Label* getNumberLabel() const { return m_LblNum; }

    // The mark

    void setChecked(bool checked) { m_checked = checked; }
    [[nodiscard]] bool isChecked() const { return m_checked; }
    void setLocked(bool locked) { m_locked = locked; }
    [[nodiscard]] bool isLocked() const { return m_locked; }
    /// Whether the server made the daub.
    void setAutoMark(bool automatic) { m_autoMarked = automatic; }

    void playMarkCorrectAct() { playInternalAct(true); }
    void playMarkErrorAct() { playInternalAct(false); }
    void playCancelMarkAct();
    /// Shows the mark at once; `announce` raises EVENT_MARK_END.
    void doMarkEnd(bool announce);
    /// Uncovers the reward picture.
    void showBottomReward();

    // What lies on the cell

    /// Empty for an effect that has no picture.
    static std::string_view getPieceIdByEffect(int32_t effect);
    /// Shows the effect's picture, without the cell holding the effect.
    void setSpecialEffect(int32_t effect);
    void playEffect(int32_t effect);
    [[nodiscard]] int32_t getPropEvent() const { return m_effect; }
    /// Puts the effect on the cell unseen, and returns the action that fades it in.
    [[nodiscard]] ActionPtr getStateIconFadeIn(int32_t effect, float seconds);
    void hideEffect();
    void stopBindEffectAnim();
    /// A picture of the mark's size; null for an empty name.
    [[nodiscard]] std::unique_ptr<Picture> duplicatePicture(std::string_view piece) const;

    // Flights. They play above every screen, and outlive the cell.

    void playTreasureEffect(const PanelSpecialReward::REWARD_tag& reward) const;
    void playTreasureChestEffect(std::string_view piece) const;
    void playSpecialRewardEffect(const PanelSpecialReward::REWARD_tag& reward) const;

protected:
    /// It draws as a button does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ButtonLottery>(); }
    /// Just before EVENT_MARK_END.
    virtual void onEndMark() {}
    /// True gives a correct daub its final look without the animation.
    [[nodiscard]] virtual bool isSkipSuccessMarkAct() const { return false; }
    /// Whether the number shows on the mark.
    [[nodiscard]] virtual bool isMarkShowNum() const { return !m_autoMarked; }

    void onTouchEnd(Point point) override;

    Picture* m_PicBg = nullptr;
    Picture* m_PicReward = nullptr;
    Picture* m_PicState = nullptr;
    Panel* m_PanelAnim = nullptr;
    Label* m_LblNum = nullptr;

private:
    void resetLabelNum(bool recolor);
    void resetPicState();
    void setMarkUi();
    void copyText(Label& label) const;
    void playInternalAct(bool correct);
    void playBindEffectAnim(int32_t effect);

    Picture* m_PicCount = nullptr;
    Label* m_LblCount = nullptr;
    ActionHandle m_markAct{this};
    int32_t m_effect = EFFECT_NONE;
    int32_t m_number = 0;
    int32_t m_row = 0;
    int32_t m_col = 0;
    bool m_checked = false;
    bool m_locked = false;
    bool m_autoMarked = false;
    bool m_center = false;
};
