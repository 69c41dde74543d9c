#pragma once

#include "game/modules/newbie/HandlerNewbieEvent.h"
#include "game/net/IMsgHandler.h"

#include <bitset>

class IWindow;
struct MsgNewbiesHelp;
struct MsgNewbiesHelpResult;

/// The guide for new players: a scripted round, and shorter lessons on power-ups, tasks and boosts. The server says
/// which are due and hears when they end. It never hears of the round: while that runs, the other handlers bring their
/// requests here, and are fed the answers that the server would give.
class HandlerNewbie final : public IMsgHandler {
public:
    using _ST_NEWBIE = ::_ST_NEWBIE;

    /// The steps that the game asks for. Each of the others follows the one before it.
    enum STEP : int32_t {
        STEP_CHOOSE_ROOM = 1,
        STEP_BUY_CARD = 2,
        STEP_CARD_BOUGHT = 3,
        STEP_ROUND_FIRST = 4,
        STEP_FIRST_BOOST = 13,
        STEP_SECOND_BOOST = 30,
        STEP_ROUND_LAST = 50,
        STEP_STARS = 51,
        STEP_SUMMARY = 52,
        STEP_PICK_CARD = 61,
        STEP_LUCKY7 = 100,
        STEP_BOOST_ENTRY = 200,
        STEP_BOOST_SHOP = 201,
        STEP_BOOST_BOUGHT = 202,
        STEP_TASK = 300,
        STEP_FULL_MASK = 500,
    };

    static HandlerNewbie& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    bool reset() override;

    /// Whether the player has yet to be asked.
    bool checkNewbieHelpShow() const { return m_parts.offered; }
    void setNewbieHelpShow(bool offered) { m_parts.offered = offered; }
    /// Whether the guide's round runs: from the player's consent until the room is left.
    bool isNewbieHelp() const { return m_parts.running; }
    void setNewbieHelp(bool running) { m_parts.running = running; }
    bool isNewbieHelpLucky7() const { return m_parts.lucky7; }
    bool isNewbieHelpProp() const { return m_parts.boost; }
    bool isNewbieHelpTask() const { return m_parts.task; }
    bool isNewbieHelpOver() const { return m_parts == Parts{}; }

    // The script

    /// Does nothing while a timed step waits, or when the script has no such step.
    void doNewbieHelpStep(int32_t id);
    void doNextNewbieStep();
    void onMaskClick() { doNextNewbieStep(); }
    void hideMaskHint();
    bool isWaitTimerAction() const { return m_timerId != 0; }
    std::string getNewbieHelpHint() const;
    /// Of the current step, among the dialogs or else on the screen. Null when it is not there.
    IWindow* getTargetWindow() const;
    float getYScaleOffset() const { return m_yOffset; }
    void setYScaleOffset(float offset) { m_yOffset = offset; }

    // The beginning and the end of each part. A part that is not due ignores them.

    void maskFullScreen() { doNewbieHelpStep(STEP_FULL_MASK); }
    void continueNewbieHelp(bool accepted);
    void onSkipNewbieHelp();
    void onNewbieHelpOver();
    void checkNewbieLucky7();
    void onLucky7Over();
    void checkNewbieTask();
    void onTaskOver();
    void checkNewbieProp();
    void onBuyProp();
    void onPropOver();

    // The round, in place of the server

    void onEnterNewbieRoom();
    void onGameStart();
    void onMarkNumber(int32_t card, int32_t row, int32_t column, int32_t number);
    void onUseProp();
    void onBingo();
    void onCardRewardByNewbie(int32_t index);

private:
    static constexpr int32_t kBingosInRound = 15;
    static constexpr int32_t kHighestNumber = 75;

    struct Parts {
        bool offered = false;
        bool running = false;
        bool lucky7 = false;
        bool boost = false;
        bool task = false;

        bool operator==(const Parts&) const = default;
    };

    struct Round {
        std::bitset<kHighestNumber + 1> called;
        int32_t marks = 0;
        int32_t charge = 0;
        int32_t otherBingos = 0;
        bool picked = false;
    };

    HandlerNewbie() = default;

    void onMsgNewbieHelp(const MsgNewbiesHelp& message);
    void onMsgNewbieHelpResult(const MsgNewbiesHelpResult& message);

    void loadNewbieConfigFromXml();
    void perform(const _ST_NEWBIE& step);
    void raise(std::string_view id, bool show = false, _ST_NEWBIE display = {});
    void stopWaiting();

    void showNumber(int32_t number, int32_t type);
    void makeOtherPlayerBingo();
    void chargeBoost();
    void takePrizeBack() const;

    std::map<int32_t, _ST_NEWBIE> m_steps;
    Parts m_parts;
    Round m_round;
    int32_t m_currentStep = 0;
    int32_t m_timerId = 0;
    float m_yOffset = 0;
};
