/*
 * Keeps the state of the gems tree and the level awards, and turns server messages into events for
 * the pages. The configuration of the tree is stored whole, while the answer to a spin is only
 * passed on in an event. The list of winners has two sources, the server and the player's own win
 * entered by addPointTreeReward, and both are trimmed to the same length. initialize has to run
 * before any of these messages can arrive here.
 */
#include "game/modules/game_events/HandlerEventCenter.h"

#include "game/modules/login/AccountMgr.h"
#include "game/modules/role/HandlerRole.h"

#include <algorithm>
#include <iterator>

HandlerEventCenter& HandlerEventCenter::getInstance()
{
    static HandlerEventCenter instance;
    return instance;
}

bool HandlerEventCenter::initialize()
{
    subscribeMessage(this, &HandlerEventCenter::onMsgPointTreeConfig);
    subscribeMessage(this, &HandlerEventCenter::onMsgPointTreeAck);
    subscribeMessage(this, &HandlerEventCenter::onMsgPointTreeReward);
    subscribeMessage(this, &HandlerEventCenter::onMsgLevelAwardInfo);
    subscribeMessage(this, &HandlerEventCenter::onMsgLevelAwardGetAck);
    return true;
}

bool HandlerEventCenter::reset()
{
    m_tree.spinCost = 0;
    m_tree.threshold = 0;
    m_tree.progress = 0;
    m_tree.cards.clear();
    return true;
}

void HandlerEventCenter::requesetPointTreeReward()
{
    // A player who is short of cash gets no message and no event, so a caller that wants to react
    // must check the cost itself.
    if (HandlerRole::getInstance().getCash() >= m_tree.spinCost)
        sendMessage(MsgPointTreeReq::of(AccountMgr::getInstance().getCurrentAccount().getDisplayName()));
}

void HandlerEventCenter::addPointTreeReward(int32_t gems)
{
    const AccountMgr::ACCOUNT_INFO_tag& account = AccountMgr::getInstance().getCurrentAccount();
    m_winners.push_back({static_cast<uint64_t>(account.vornId), gems, account.getDisplayName()});
    dropOldWinners();
}

void HandlerEventCenter::dropOldWinners()
{
    // The oldest stand in front and go first: of 9 entries with a limit of 7, the first 2 are
    // erased. The size test is needed because stepping back 7 from the end of a shorter list would
    // leave the vector.
    if (m_winners.size() > kMaxWinners)
        m_winners.erase(m_winners.begin(), m_winners.end() - kMaxWinners);
}

int32_t HandlerEventCenter::getLevelAwardCount() const
{
    const auto isDue = [](const LevelAward& award) {
        // Level 0 marks an absent award and has to be excluded, or every player would count as
        // having reached it.
        return award.level != 0 && award.level <= HandlerRole::getInstance().getLevel();
    };
    return isDue(m_currentAward) + isDue(m_nextAward);
}

void HandlerEventCenter::requestLevelAward()
{
    // Copied before the request goes out, so the rewards can still be shown if the current award
    // changes later.
    m_claimedRewards = m_currentAward.rewards;
    sendMessage(MsgLevelAwardGetReq{});
}

void HandlerEventCenter::onMsgPointTreeConfig(const MsgPointTreeConfig& message)
{
    m_tree = message;
    raise(HandlerEventCenterEvent::EVENT_GEMS_TREE_CHANGED);
}

void HandlerEventCenter::onMsgPointTreeAck(const MsgPointTreeAck& message)
{
    // Nothing of the spin is stored here: the listeners get the card and the winnings from the
    // event alone.
    HandlerEventCenterEvent event(HandlerEventCenterEvent::EVENT_GEMS_TREE_ACK);
    event.result = message.result;
    event.cardNumber = message.cardNumber;
    event.gems = message.cashWon;
    dispatchEvent(event);
}

void HandlerEventCenter::onMsgPointTreeReward(const MsgPointTreeReward2& message)
{
    if (message.kind == MsgPointTreeReward2::Kind::Replace) {
        // A full list is taken as it comes, the player's own entries included; only additions are
        // filtered.
        m_winners = message.winners;
    } else if (message.kind == MsgPointTreeReward2::Kind::Add) {
        // The player's own win is entered when the light stops, so as not to give it away.
        const auto ownId = static_cast<uint64_t>(HandlerRole::getInstance().getVornId());
        const size_t known = m_winners.size();
        std::ranges::copy_if(message.winners, std::back_inserter(m_winners),
                             [ownId](const Winner& winner) { return winner.playerId != ownId; });
        // When the filter lets nobody through, the list is unchanged and no event is raised.
        if (m_winners.size() == known)
            return;
    } else {
        return;
    }
    dropOldWinners();
    raise(HandlerEventCenterEvent::EVENT_GEMS_TREE_REWARD);
}
