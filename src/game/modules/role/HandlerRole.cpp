#include "game/modules/role/HandlerRole.h"

#include "base/Deployment.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxDisconnectCompensate.h"
#include "game/modules/msg_box/MsgBoxLevelUp.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

#include <algorithm>
#include <limits>

namespace {

/// The amounts are the server's, so a sum may not fit.
template <class Number>
Number clampedSum(Number left, Number right)
{
    Number sum = 0;
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
}

int64_t clampedDifference(int64_t left, int64_t right)
{
    return clampedSum(left, -std::max(right, -std::numeric_limits<int64_t>::max()));
}

int64_t whatIsLeft(int64_t amount, int64_t taken)
{
    return std::max<int64_t>(clampedDifference(amount, taken), 0);
}

}  // namespace

HandlerRole& HandlerRole::getInstance()
{
    static HandlerRole instance;
    return instance;
}

bool HandlerRole::initialize()
{
    subscribeMessage(this, &HandlerRole::onInitRoleInfo);
    subscribeMessage(this, &HandlerRole::onUpdateRoleInfo);
    subscribeMessage(this, &HandlerRole::onUpdateRoleLevelInfo);
    subscribeMessage(this, &HandlerRole::onLevelupRewardInfo);
    subscribeMessage(this, &HandlerRole::onGetExpNodeInfo);
    subscribeMessage(this, &HandlerRole::onExpNodeRewardNotice);
    subscribeMessage(this, &HandlerRole::onMsgDisconnectCompensate);
    subscribeMessage(this, &HandlerRole::onMsgCurrencyExchangeCfg);
    subscribeMessage(this, &HandlerRole::onMsgCurrencyExchangeAck);
    subscribeMessage(this, &HandlerRole::onUpdateSystemHeadAck);
    return true;
}

bool HandlerRole::reset()
{
    m_purse = {};
    m_progress = {};
    m_exchangePending = false;
    return true;
}

bool HandlerRole::checkMoney(int64_t amount, TYPE_MONEY kind) const
{
    return (kind == TYPE_MONEY::COINS && m_purse.coins >= amount) ||
           (kind == TYPE_MONEY::CASH && m_purse.cash >= amount);
}

int64_t HandlerRole::getCoinsForDisplay() const
{
    return whatIsLeft(m_purse.coins, m_purse.pendingCoins);
}

int64_t HandlerRole::getCashsForDisplay() const
{
    return whatIsLeft(m_purse.cash, m_purse.pendingCash);
}

void HandlerRole::setAddCoinsForDisplay(int64_t amount, bool addToBalance)
{
    m_purse.pendingCoins = amount;
    if (addToBalance)
        m_purse.coins = clampedSum(m_purse.coins, amount);
    notifyCoinsUpdate();
}

void HandlerRole::setAddCashsForDisplay(int32_t amount, bool addToBalance)
{
    m_purse.pendingCash = amount;
    if (addToBalance)
        m_purse.cash = clampedSum(m_purse.cash, amount);
    notifyCoinsUpdate();
}

void HandlerRole::decAddCoinsForDisplay(int64_t amount)
{
    m_purse.pendingCoins = whatIsLeft(m_purse.pendingCoins, amount);
}

void HandlerRole::decAddCashsForDisplay(int32_t amount)
{
    m_purse.pendingCash = whatIsLeft(m_purse.pendingCash, amount);
}

void HandlerRole::notifyCoinsUpdate()
{
    raise(HandlerRoleEvent::ROLE_INFO_COINS_UPDATE);
}

void HandlerRole::notifyCoinsCrinkle(bool coins, bool cash)
{
    HandlerRoleEvent event(HandlerRoleEvent::ROLE_INFO_COINS_CRINKLE);
    event.coinsChanged = coins;
    event.cashChanged = cash;
    dispatchEvent(event);
}

void HandlerRole::notifyCoinsCrinkle(const _ST_REWARD& reward)
{
    notifyCoinsCrinkle(reward.type == RewardType::Coins, reward.type == RewardType::Cash);
}

const std::vector<HandlerRole::NodeInfo>& HandlerRole::getLevelNodeInfo(int32_t level) const
{
    static const std::vector<NodeInfo> none;
    const auto found = m_progress.nodes.find(level);
    return found != m_progress.nodes.end() ? found->second : none;
}

int32_t HandlerRole::getCurrNodeLvl(int32_t level) const
{
    return level < m_progress.level ? kAllNodesPassed : m_progress.currentNode;
}

const HandlerRole::NodeReward* HandlerRole::getRewardInfoByNodeId(int32_t level, int32_t nodeId) const
{
    const auto rewards = m_progress.nodeRewards.find(level);
    if (rewards == m_progress.nodeRewards.end())
        return nullptr;
    const auto found = std::ranges::find(rewards->second, nodeId, &NodeReward::nodeId);
    return found != rewards->second.end() ? &*found : nullptr;
}

void HandlerRole::requestExchangeCurrency(TYPE_EXCHANGE_CURRENCY type, int32_t optionKey)
{
    if (m_exchangePending) {
        LogUtil::debug("request exchange currency error, state = %d", m_exchangePending);
        return;
    }
    m_exchangePending = true;
    sendMessage(MsgCurrencyExchangeReq::of(type, optionKey));
    raise(HandlerRoleEvent::EXCHANGE_CURRENCY_REQUEST);
}

void HandlerRole::requestChangeSystemHead(int32_t headId)
{
    sendMessage(MsgIconUpdateReq::of(headId));
}

void HandlerRole::onInitRoleInfo(const MsgInitPlayerInfo& message)
{
    m_vornId = static_cast<int64_t>(message.playerId);
    m_systemHeadId = message.headId;
    m_purse.coins = message.coins;
    m_purse.cash = message.cash;
    m_progress.level = message.level;
    m_progress.exp = message.experience;
    m_progress.maxExp = message.nextLevelExperience;
    m_progress.previousMaxExp = message.previousLevelExperience;

    introduceToHost();
    HandlerMise::getInstance().platformLog(HandlerMise::LOGIN_LOG_ID::ROLE_INFO_RECEIVED);
    raise(HandlerRoleEvent::ROLE_INITIALIZED);
    raise(HandlerRoleEvent::ROLE_INFO_UPDATE);
    notifyCoinsUpdate();
}

void HandlerRole::introduceToHost() const
{
    const Deployment& settings = deployment();
    MsgRoleInfo info;
    info.kind = MsgRoleInfo::Kind::LoggedIn;
    info.playerId = info.storePlayerId = m_vornId;
    info.notificationsOn = GameSettingMgr::getInstance().getBool(GAME_SETTING::NOTIFICATION);
    info.storeKey =
        StringUtil::xorBase64String(settings.ANDROID_ENCRYPTED_PAYMENT_KEY, settings.ANDROID_ENCRYPTED_SECRET_KEY)
            .value_or("");
    ISystemUtil::getInstance().sendLocalMessage(info);
}

void HandlerRole::onUpdateRoleInfo(const MsgUpdatePlayerInfo& message)
{
    LogUtil::debug("receive msg update coin = %lld, cash = %d", message.coins, message.cash);
    m_purse.coins = message.coins;
    m_purse.cash = message.cash;
    notifyCoinsUpdate();
}

void HandlerRole::onUpdateRoleLevelInfo(const MsgNotifyPlayerLevelup& message)
{
    const bool levelChanged = std::exchange(m_progress.level, message.level) != message.level;
    const int64_t oldExp = std::exchange(m_progress.exp, message.experience);
    m_progress.maxExp = message.nextLevelExperience;
    m_progress.previousMaxExp = message.previousLevelExperience;

    if (levelChanged) {
        MsgBoxLevelUp& box = MsgBoxLevelUp::getInstance();
        box.setupUi(message.level);
        MsgBoxMgr::getInstance().addShowMsgBox(box, this, [&box] { MsgBoxMgr::getInstance().removeShowMsgBox(box); });
        raise(HandlerRoleEvent::ROLE_INFO_LEVEL_UPDATED);
    }
    if (levelChanged || message.experience != oldExp) {
        HandlerRoleEvent event(HandlerRoleEvent::ROLE_INFO_EXP_UPDATE);
        event.expDelta = clampedDifference(message.experience, oldExp);
        dispatchEvent(event);
    }
}

void HandlerRole::onGetExpNodeInfo(const MsgExpNodeRewardInfo& message)
{
    m_progress.currentNode = message.currentNodeId;
    if (const auto [level, isNew] = m_progress.nodes.try_emplace(message.level, message.nodes); isNew)
        std::ranges::sort(level->second, {}, &NodeInfo::nodeId);
    LogUtil::debug("HandlerRole::onGetExpNodeInfo curr node id = %d", m_progress.currentNode);
}

void HandlerRole::onExpNodeRewardNotice(const MsgExpNodeRewardNotice& message)
{
    m_progress.currentNode = message.currentNodeId;
    LogUtil::debug("CHANGE NODE INFO curr node id = %d,level = %d", m_progress.currentNode, m_progress.level);
    for (const NodeReward& reward : message.rewards) {
        m_progress.nodeRewards[reward.level].push_back(reward);
        LogUtil::debug(
            "receive HandlerRole::onExpNodeRewardNotice reward = [NodeId = %d, eType = %d, param1 = %d, param2 = %d]",
            reward.nodeId, reward.rewardType, reward.amount, reward.boostAmount);
    }
}

void HandlerRole::onMsgDisconnectCompensate(const MsgDisConnectionCompensate& message)
{
    MsgBoxDisconnectCompensate::getInstance().setupUi(message.compensation);
    NotifyPopupMgr::getInstance().addPopupInfo(NotifyPopupMgr::NOTIFY_TYPE::DISCONNECT_COMPENSATE);
}

void HandlerRole::onMsgCurrencyExchangeCfg(const MsgCurrencyExchangeConfig& message)
{
    if (message.kind == ExchangeKind::GemsToCoins)
        m_exchangeCoinList = message.offers;
    else if (message.kind == ExchangeKind::CoinsToGems)
        m_exchangeCashList = message.offers;
    raise(HandlerRoleEvent::EXCHANGE_CURRENCY_CONFIG);
}

void HandlerRole::onMsgCurrencyExchangeAck(const MsgCurrencyExchangeAck& message)
{
    m_exchangePending = false;
    m_exchangeResult = message.result;
    if (message.result != 0) {
        LogUtil::debug("Exchange fail");
        raise(HandlerRoleEvent::EXCHANGE_CURRENCY_FAILED);
        return;
    }
    HandlerRoleEvent event(HandlerRoleEvent::EXCHANGE_CURRENCY_RESULT);
    event.exchangeType = message.kind;
    event.exchangeKey = message.price;
    event.exchangeAmount = message.amountReceived;
    dispatchEvent(event);
}

void HandlerRole::onUpdateSystemHeadAck(const MsgIconUpdateAck& message)
{
    m_systemHeadId = message.headId;
    raise(HandlerRoleEvent::UPDATE_SYSTEM_HEAD);
}
