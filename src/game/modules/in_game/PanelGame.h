#pragma once

#include "game/utils/GameDefine.h"
#include "ui/Panel.h"
#include "ui/action/ActionHandle.h"

class BingosLeftCounter;
class Button;
class ButtonLottery;
class CardStrip;
class IGameMode;
class Label;
class LabelBMFont;
class MovieClipParticle;
class PanelBallList;
class PanelBingo;
class PanelGame1v1;
class PanelPropInfo;
class PanelRankList;
class PanelReportNum;
class PanelToolBar;
class Picture;
class PictureShine;
struct HandlerCommonExchangeEvent;
struct HandlerGameEvent;
struct HandlerNewbieEvent;
struct HandlerGoldWashingEvent;
struct HandlerPropEvent;
struct HandlerRoomEvent;

/// Raised by the table on itself.
struct PanelGameEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_READY_EXIT_GAME);  ///< The round is over, and everything about it has been shown.
};

/// The bingo table. It follows HandlerGame and HandlerRoom, and keeps nothing of the round but what it animates.
///
/// PanelGame.cpp has its layout, buttons and life, PanelGameRound.cpp the opening and the close of a round,
/// PanelGameCards.cpp what happens on the cards, and PanelGameDuel.cpp the duel.
class PanelGame : public Panel {
public:
    PanelGame();
    ~PanelGame() override;

    bool postAttachedFromXml() override;
    void onEnterScreen();
    void onExitScreen();

    /// Plays the opening of a round, or with false its close.
    void startGame(bool start);
    [[nodiscard]] bool isGaming() const { return m_state == RoundState::PLAYING; }
    [[nodiscard]] bool isGameOver() const { return m_state == RoundState::OVER; }
    /// Also fits the table to the current room's type.
    void setGameMode(GAME_MODE mode);
    /// Shows or hides the sale of extra balls.
    void switchToGoOnBingo(bool on);
    void updateLeftBingo(bool immediate, int32_t count);

    /// Both are null for what does not exist.
    [[nodiscard]] PanelBingo* getBingoPanel(int32_t card) const;
    [[nodiscard]] ButtonLottery* getButtonLottery(int32_t card, int32_t row, int32_t col) const;
    [[nodiscard]] bool isInCurrPage(int32_t card) const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelGame>(); }
    bool onKeyPressed(KEY_CODE code) override;

private:
    enum class RoundState { IDLE, PLAYING, OVER };

    template <class Handler>
    Button* bindButton(std::string_view path, Handler handler);
    void bindLeftColumn();
    void bindTopBar();
    void bindLayers();
    void listenToRound();
    void listenToCards();
    void listenToDuel();
    void borrowBackground();
    void preload();
    void onLeaveRoom();

    void toggleReportNum();
    void showToolBar(bool show);
    void onBtnSettingClicked();
    void onBtnRuleClicked();
    void onBtnTalkClicked();
    void onBtnNewbieMaskClicked();
    void onShowNewbieMaskHint(const HandlerNewbieEvent& event);
    void onTalk();

    void onGameStart();
    void resetGame();
    void onUpdateRoomState(const HandlerRoomEvent& event);
    void onLeftBingoCaughtUp();
    void playRoundClip(engine::Ref<MovieClipParticle>& clip, const char* file);
    void playGoBingoAct();
    void endGoBingoAct();
    void playGameOverAct();
    void showRoundOver();
    void onRoundOverShown();
    void notifyReadyExit();
    void stopRoundActs();

    void updateLotteryData();
    void onMarkNumber(const HandlerGameEvent& event);
    void onBingoResult(const HandlerGameEvent& event);
    void onInitPuzzleInfo();
    void onMarkPuzzleLetter(const HandlerGameEvent& event);
    void onUsePropSuccess();
    void onMarkEffectReconnect(const HandlerPropEvent& event);
    void onNotifyPropResp(const HandlerPropEvent& event);
    void onSpecialReward(const HandlerPropEvent& event);
    void onObtainPart(const HandlerGoldWashingEvent& event);
    void onObtainExchangeItem(const HandlerCommonExchangeEvent& event);

    void onFindOpponent();
    void onFoundOpponent();
    void onMatchCancelled();
    void countDuelBingo();
    void updateDuelScore();

    Panel* m_PanelLeft = nullptr;
    PanelGame1v1* m_Panel1v1 = nullptr;  ///< Made for the first duel.
    Panel* m_PanelLeftBingo = nullptr;
    PanelRankList* m_PanelRankList = nullptr;
    Panel* m_PanelContinueBingo = nullptr;
    PanelToolBar* m_PanelToolBar = nullptr;
    PanelBallList* m_PanelBallList = nullptr;
    PanelPropInfo* m_PanelPropInfo = nullptr;
    Button* m_BtnSetting = nullptr;
    Label* m_LblNewMessage = nullptr;
    Panel* m_PanelTopGoOnBingo = nullptr;
    Picture* m_PicBlock = nullptr;
    Picture* m_PicRule = nullptr;
    Picture* m_PicRule9Grid = nullptr;
    PanelReportNum* m_PanelReportNum = nullptr;
    Panel* m_PanelParticle = nullptr;
    Panel* m_PanelBlackMask = nullptr;
    PictureShine* m_PicShine = nullptr;
    Button* m_BtnNewbieMask = nullptr;
    std::unique_ptr<LabelBMFont> m_LblTemplate;
    std::unique_ptr<CardStrip> m_cards;
    std::unique_ptr<BingosLeftCounter> m_bingosLeft;

    RoundState m_state = RoundState::IDLE;
    bool m_closing = false;      ///< The round's closing act has started.
    bool m_dealtBefore = false;  ///< The cards came before the table was built, and are not on it yet.
    WeakRef<IGameMode> m_gameMode;

    engine::Ref<MovieClipParticle> m_goBingoMc;
    engine::Ref<MovieClipParticle> m_roundOverMc;
    engine::Ref<MovieClipParticle> m_ruleMc;
    ActionHandle m_roundAct{this};
    ActionHandle m_boardAct{this};
};
