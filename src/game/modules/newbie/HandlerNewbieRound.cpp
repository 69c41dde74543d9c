/*
 * Answers the game on the server's behalf while the guide's round runs, by building reply messages
 * and passing them straight to the handlers that would receive them. Entering the room supplies
 * its terms and bets, and the script's steps then supply the called numbers and the other players'
 * bingos. The player's daubs, boosts and bingo come in through `onMarkNumber`, `onUseProp` and
 * `onBingo`, which answer first and then move the script on. `m_round` ties these together: it
 * holds the numbers called, the marks made, the charge of the boost, the bingos of others and
 * whether a card was picked.
 */
#include "game/modules/newbie/HandlerNewbie.h"

#include "base/LogUtil.h"
#include "game/modules/collection/HandlerCollection.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"

// The answers that a server would give in the guide's round.

namespace {

using Gauge = MsgPropTriggerProgress::Kind;

constexpr int32_t kCardPrice = 1;
constexpr int32_t kCountDown = 60;
constexpr uint8_t kBetBallLimit = 15;

constexpr int32_t kDaubsToCharge = 3;
constexpr int32_t kCoolDown = 5;
constexpr int16_t kFreeDaubBoost = 1;
constexpr int16_t kCoinBoost = 2;
constexpr _ST_CARD_POS kCoinCell{0, 0, 2};
constexpr _ST_CARD_POS kFreeDaubCell{0, 3, 4};

constexpr int32_t kDaubsToWin = 7;
constexpr int32_t kOwnRank = 10;
constexpr uint8_t kBingoWithRandomHead = 2;
constexpr int16_t kPrizePiece = 1001;

uint64_t ownId()
{
    return static_cast<uint64_t>(HandlerRole::getInstance().getVornId());
}

// Three of ten are lit on entering the room and four after the player's bingo, so the win adds
// one.
void showStars(uint8_t lit)
{
    constexpr uint8_t kNeeded = 10;
    HandlerMiniGame::getInstance().onMiniGameTimesResponse(MsgMiniGameBingoTimes::of(1, lit, kNeeded));
}

void showGauge(Gauge state, int32_t value, int32_t maximum)
{
    HandlerProp::getInstance().onMsgTriggerProgress(MsgPropTriggerProgress::of(state, value, maximum));
}

}  // namespace

void HandlerNewbie::onEnterNewbieRoom()
{
    constexpr int32_t kRoom = HandlerRoom::kNewbieRoomId;
    HandlerRoom& room = HandlerRoom::getInstance();
    room.onMsgEnterRoomReturn(
        MsgEnterRoomAck::of(0, kCardPrice, kCountDown, kBingosInRound, kRoom, RoomType::Normal, 1));
    MsgStakeBetRoomCfg offers;
    offers.roomId = kRoom;
    offers.ballLimit = kBetBallLimit;
    offers.bets = {{0, 0}, {10, 20}, {20, 40}, {60, 60}};
    room.onMsgStakeBetConfig(offers);
    showStars(3);
}

void HandlerNewbie::onGameStart()
{
    if (m_parts.running)
        doNewbieHelpStep(STEP_ROUND_FIRST);
}

void HandlerNewbie::showNumber(int32_t number, int32_t type)
{
    // `called` has 76 bits, so that a number is its own index and bit 0 stays unused. `set` throws
    // beyond that range.
    if (number < 1 || number > kHighestNumber)
        return LogUtil::error("The guide's step %d calls %d, which is on no ball", m_currentStep, number);
    // Noted before the draw is delivered, so that a daub made in answer to it is already accepted.
    m_round.called.set(static_cast<size_t>(number));
    MsgShowNumber draw;
    draw.balls.push_back({static_cast<uint8_t>(number), type});
    HandlerGame::getInstance().onMsgShowNumber(draw);
}

void HandlerNewbie::makeOtherPlayerBingo()
{
    // Three calls bring bingos 1 to 3, 4 to 6 and 7 to 9. Then the limit of 9 holds, which keeps
    // rank 10 for the player. The limit is tested once for three bingos, so it has to stay a
    // multiple of three.
    if (m_round.otherBingos < kOwnRank - 1) {
        for (const uint64_t playerId : {10u, 20u, 30u})
            HandlerGame::getInstance().onMsgBingoOtherPlayer(
                MsgBingoByOtherPlayer::of(kBingoWithRandomHead, ownId(), playerId, 0, 0, 0, ++m_round.otherBingos));
    }
    // Sent even when no bingo was added. The bingos left go from 15 to 12, 9 and 6.
    HandlerRoom::getInstance().onMsgUpdateRoomState(
        MsgRoomState::of(ownId(), MsgRoomState::State::Running, 0, kBingosInRound - m_round.otherBingos));
}

void HandlerNewbie::onMarkNumber(int32_t /*card*/, int32_t /*row*/, int32_t /*column*/, int32_t number)
{
    // The range is tested first because the bitset's `[]` checks nothing. A number that
    // `showNumber` has not called leaves the round as it is.
    if (!m_parts.running || number < 1 || number > kHighestNumber || !m_round.called[static_cast<size_t>(number)])
        return;
    raise(HandlerNewbieEvent::NEWBIE_EVENT_HIDE_INGAME_HINT);
    raise(HandlerNewbieEvent::NEWBIE_EVENT_HIDE_NEW_NUM_HINT);
    // The charge is counted before the script advances, since `chargeBoost` chooses the boost by
    // the current step.
    chargeBoost();
    ++m_round.marks;
    doNextNewbieStep();
}

void HandlerNewbie::chargeBoost()
{
    // Daubs during a cool-down do not count, and wipe out what was gathered. Otherwise three daubs
    // show 1, 2 and 3 of 3, and the third also makes the boost ready and starts the count again.
    m_round.charge = HandlerProp::getInstance().getCoolDownSecs() > 0 ? 0 : m_round.charge + 1;
    showGauge(Gauge::Charging, m_round.charge, kDaubsToCharge);
    if (m_round.charge < kDaubsToCharge)
        return;
    // This must agree with `onUseProp`: up to step 13 the coin boost is announced, later the free
    // daub that fires at step 30.
    showGauge(Gauge::Ready, m_currentStep <= STEP_FIRST_BOOST ? kCoinBoost : kFreeDaubBoost, 0);
    m_round.charge = 0;
}

void HandlerNewbie::onUseProp()
{
    // At other steps nothing is fired, yet the gauge still cools down and the script goes on.
    if (m_currentStep == STEP_FIRST_BOOST) {
        MsgPropTriggerAck fired;
        fired.boostKind = kCoinBoost;
        fired.cells = {kCoinCell};
        HandlerProp::getInstance().onMsgUsePropAck(fired);
    } else if (m_currentStep == STEP_SECOND_BOOST) {
        HandlerGame::getInstance().onMsgMarkNumberReturn(
            MsgMarkNumberAck::of(0, kFreeDaubCell.card, kFreeDaubCell.row, kFreeDaubCell.column, 0, 1));
        raise(HandlerNewbieEvent::NEWBIE_EVENT_HIDE_INGAME_HINT);
        // The boost's daub counts towards the seven needed for a bingo, but adds nothing to the
        // charge.
        ++m_round.marks;
    }
    showGauge(Gauge::CoolingDown, kCoolDown, kCoolDown);
    doNextNewbieStep();
}

void HandlerNewbie::onBingo()
{
    // A claim before the seventh mark gets no answer, and the script stays where it is.
    if (m_round.marks < kDaubsToWin)
        return;
    HandlerGame& game = HandlerGame::getInstance();
    MsgBingoAck verdict;
    verdict.rank = kOwnRank;
    game.onMsgBingoReturn(verdict);

    MsgGameOver result;
    result.bingoCount = 1;
    result.cardRewardPicks = 1;
    result.bingoRanks = {kOwnRank};
    game.onMsgGameOver(result);

    HandlerRoom& room = HandlerRoom::getInstance();
    const auto stake = static_cast<uint16_t>(room.getBet().cash);
    // The prize is twice the cash staked: 20 brings 40.
    room.onMsgStakeBetReward(MsgStakeBetReward::of(1, stake, static_cast<uint16_t>(2 * stake)));
    showStars(4);
    doNextNewbieStep();
}

void HandlerNewbie::onCardRewardByNewbie(int32_t index)
{
    // The first pick sets the flag and is answered. Later ones are dropped, so the piece is given
    // once.
    if (std::exchange(m_round.picked, true))
        return;
    MsgCardRewardAck answer;
    answer.result = 0;
    answer.slot = index;
    answer.reward = {RewardType::CollectionPiece, kPrizePiece, 1};
    HandlerGame::getInstance().onMsgCardRewardAck(answer);
    HandlerCollection::getInstance().onMsgCollectionDataUpdate(MsgCollectionUpdate::of(1, kPrizePiece, 1));
}

// Undoes the gift of `onCardRewardByNewbie`, with kind 2 against its kind 1. It relies on
// `picked`, so it has to run before `m_round` is cleared, and once for each round.
void HandlerNewbie::takePrizeBack() const
{
    if (m_round.picked)
        HandlerCollection::getInstance().onMsgCollectionDataUpdate(MsgCollectionUpdate::of(2, kPrizePiece, 1));
}
