#pragma once

#include "game/modules/in_game/ButtonLottery.h"
#include "game/modules/in_game/HandlerGame.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"
#include "ui/timeline/TimeLineHandle.h"

#include <map>
#include <vector>

class MarkParticle;
class MovieClipParticle;
class PictureLightSweep;
class PictureShine;

/// Raised by a card on itself.
struct PanelBingoEvent : IEvent {
    EVENT_ID(EVENT_DO_PRE_MARK);       ///< The player has daubed the cell; the server has yet to answer.
    EVENT_ID(EVENT_MARKED_ANIM_STOP);  ///< The cell's burst is over.
    EVENT_ID(EVENT_BINGO_OVER);        ///< The verdict has been shown.
    EVENT_ID(EVENT_SWITCH_PANEL);      ///< The finished card was tapped.

    PanelBingoEvent(std::string_view id, int32_t cardIndex, int32_t cellRow = 0, int32_t cellColumn = 0)
        : IEvent(id), card(cardIndex), row(cellRow), column(cellColumn)
    {}

    int32_t card;
    int32_t row;
    int32_t column;
};

/// One bingo card on the table. It turns taps into daubs and claims, and shows the server's verdict.
///
/// A theme's layout names the class of its cards; a special room changes a card only through the virtual operations.
/// Everything that this class binds is a child of `m_PanelContent`.
class PanelBingo : public Panel {
public:
    enum class STATE { IDLE, CLAIMED, SHOWING_RESULT, FINISHED };

    // In seconds.
    static constexpr float DURATION_PLAY_BAD_BINGO = 1.5f;
    static constexpr float DURATION_PLAY_BINGO = 4;

    PanelBingo();
    ~PanelBingo() override;

    bool postAttachedFromXml() override;
    /// A fresh card of the same class and layout, without cells. Every derived class overrides it.
    [[nodiscard]] virtual std::unique_ptr<PanelBingo> clone() const { return cloneWindow(*this); }
    void updateLotteryAttribute() const;

    // The table calls the first two once, in this order, and the third for every round.

    void createLotteryBtns(int32_t themeResId);
    /// The daubs' labels rise on `effectHost`.
    void setCardIndex(int32_t index, Panel* effectHost);
    /// Shows the numbers and resets the card. While a round runs, the daubs that it holds come back.
    void setCardInfo(const HandlerGame::CardNumbers* numbers);

    /// Ready for a claim, with no verdict on it.
    virtual void reset();
    /// Stops what loops on the cells.
    virtual void roundOverClear();
    /// For leaving the table: cuts a verdict short and lets go of the clips.
    virtual void releaseParticle();

    [[nodiscard]] virtual int32_t getRowNum() const { return 5; }
    [[nodiscard]] virtual int32_t getColNum() const { return 5; }
    /// Null outside the card.
    [[nodiscard]] ButtonLottery* getBtnLottery(int32_t index) const;
    [[nodiscard]] ButtonLottery* getBtnLottery(int32_t row, int32_t col) const;
    [[nodiscard]] int32_t getCardIndex() const { return m_cardIndex; }
    [[nodiscard]] int32_t getThemeResId() const { return m_themeResId; }
    /// Where the table keeps the card when it is not moved aside.
    void setOriginPos(Point position) { m_originPos = position; }
    [[nodiscard]] Point getOriginPos() const { return m_originPos; }

    /// Daubs a cell for good; false when there is no such cell.
    bool setMarkFlag(int32_t row, int32_t col, int32_t exp, IWindow* effectHost, bool animate, bool autoMarked);
    /// The player's own daub, with its sound and EVENT_DO_PRE_MARK.
    void doPreMark(int32_t row, int32_t col);

    /// The model of the shines that turn on a winning card.
    void setShinePicture(const PictureShine* model);
    /// Shows the verdict on a claim; ignored while one is showing.
    void setResult(bool won, int32_t rank);
    [[nodiscard]] bool checkState(STATE state) const { return m_state == state; }
    [[nodiscard]] bool isPlayingResult() const { return checkState(STATE::SHOWING_RESULT); }
    void shake();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelBingo>(); }
    /// The cells have been made. By default the middle one becomes the free centre.
    virtual void initCenterLottery();
    virtual void onInitCardIndex() {}
    /// Whether a tap is to be ignored.
    virtual bool isSkipClick(int32_t /*row*/, int32_t /*col*/) { return false; }
    virtual bool isSkipClickBingo();
    /// The cell's mark has taken its final look.
    virtual void onRespondButtonLotteryMarkEnd(ButtonLottery* /*cell*/) {}
    /// The burst and the label of the cell's daub have gone.
    virtual void onMarkParticleEnd(ButtonLottery* /*cell*/) {}
    virtual void playWinAct();

    /// The burst of a daub; empty for none.
    [[nodiscard]] virtual std::string getMarkMcPath() const;
    [[nodiscard]] virtual std::string getBingoMcPath() const;
    /// A second clip for the win. Whoever makes one takes it off the card in `releaseParticle`.
    virtual engine::Ref<MovieClipParticle> createFireWorkMc();
    [[nodiscard]] virtual int32_t getBingoType() const { return 0; }

    /// The last verdict.
    [[nodiscard]] bool isWon() const { return m_won; }

    Panel* m_PanelContent = nullptr;
    Panel* m_PanelBottom = nullptr;  ///< Empty, beneath the cells.
    Panel* m_PanelTop = nullptr;     ///< Above the content; it takes no touches.
    Button* m_BtnBingo = nullptr;

private:
    void resetTheme(int32_t resId);
    void restoreMarks();
    void raise(std::string_view id, const ButtonLottery* cell = nullptr);

    void onBtnLotteryClicked(ButtonLottery& cell);
    void toggleFalseMark(ButtonLottery& cell);
    void playMarkEffect(ButtonLottery& cell, int32_t exp, IWindow* effectHost);
    void endMarkFlag(ButtonLottery& cell);
    /// Ends the daub's effect; safe from inside the effect's own events.
    void destoryMarkEffect(const ButtonLottery& cell);

    void onBtnBingoClicked();
    void onBtnSwitchClicked() { raise(PanelBingoEvent::EVENT_SWITCH_PANEL); }
    void showSwitchBtn(bool show, bool listen);
    void updateRankLogo(int32_t rank);
    engine::Ref<TimeLine> createBingoWinATL();
    /// Made once and kept for the next win.
    engine::Ref<MovieClipParticle> createBingoMc();
    void playLoseAct();
    void showBadBingoMc();
    void cancelVerdict();
    void clearAnimation();

    Picture* m_PicBg = nullptr;
    PictureLightSweep* m_PicRank = nullptr;
    Label* m_LblRank = nullptr;
    Button* m_BtnSwitch = nullptr;  ///< Covers the card once it has its verdict.
    std::unique_ptr<ButtonLottery> m_BtnLottery;
    std::vector<ButtonLottery*> m_cells;  ///< Row by row.
    std::unique_ptr<ButtonLottery> m_centerCell;
    std::array<PictureShine*, 2> m_shines{};
    WeakRef<Panel> m_effectHost;

    Point m_cellStep;
    Point m_contentHome;
    Point m_originPos;
    int32_t m_cardIndex = -1;
    int32_t m_themeResId = 0;
    STATE m_state = STATE::IDLE;
    bool m_won = false;

    std::map<const ButtonLottery*, std::unique_ptr<MarkParticle>> m_markEffects;
    engine::Ref<MovieClipParticle> m_bingoMc;
    engine::Ref<MovieClipParticle> m_badBingoMc;
    ActionHandle m_loseAct{this};
    TimeLineHandle m_winAct{this};
    TimeLineHandle m_shake{this};
};
