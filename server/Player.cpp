/*
 * Moves money in and out of a player's profile and passes messages to the session, if there is
 * one. A changed balance only sets a flag; `World::commit` sends the balance later unless
 * `sendBalance` or `assumeBalanceKnown` has cleared the flag.
 */
#include "server/Player.h"

#include "base/LogUtil.h"
#include "protocol/MsgFrame.h"
#include "protocol/PlayerMessages.h"
#include "server/GameEvents.h"
#include "server/World.h"
#include "server/net/Session.h"

#include <limits>

namespace server {
namespace {

template <class Balance>
void addUpToLimit(Balance& balance, int64_t amount)
{
    // Stops at the type's maximum instead of overflowing: cash of 2147483600 that is paid 100
    // gains 47. The balance must not be negative, or the subtraction could itself overflow.
    balance += static_cast<Balance>(std::min<int64_t>(amount, std::numeric_limits<Balance>::max() - balance));
}

}  // namespace

Player::Player(World& world, int64_t id) : m_world(world), m_id(id), m_records(id) {}

// Defined here because destroying the `unique_ptr` needs the complete `Session`.
Player::~Player() = default;

void Player::pay(const Reward& reward)
{
    if (reward.count <= 0)
        return;
    switch (reward.type) {
    case RewardType::Coins: addUpToLimit(edit<Profile>().coins, reward.count); break;
    case RewardType::Cash: addUpToLimit(edit<Profile>().cash, reward.count); break;
    default: return m_world.publish(ItemGranted{*this, reward});
    }
    m_balanceUntold = true;
}

void Player::pay(std::span<const Reward> rewards)
{
    for (const Reward& reward : rewards)
        pay(reward);
}

bool Player::charge(const Reward& price)
{
    if (price.count < 0)
        return false;
    if (price.type == RewardType::Coins && price.count <= coins())
        edit<Profile>().coins -= price.count;
    else if (price.type == RewardType::Cash && price.count <= cash())
        edit<Profile>().cash -= static_cast<int32_t>(price.count);
    else
        return false;
    // With `|=`, a free charge does not clear the flag that an earlier change has set.
    m_balanceUntold |= price.count > 0;
    // Published after the coins are gone, so observers see the reduced balance.
    if (price.type == RewardType::Coins && price.count > 0)
        m_world.publish(CoinsSpent{*this, price.count});
    return true;
}

void Player::sendBalance()
{
    send(MsgUpdatePlayerInfo::of(coins(), cash()));
    m_balanceUntold = false;
}

void Player::send(const IMsg& message)
{
    if (!m_session)
        return;
    if (Frame frame = encodeFrame(message); !frame.empty())
        m_session->append(std::move(frame));
    else
        LogUtil::error("server: %s does not fit a frame", message.getRtti().getClsName());
}

void Player::drop(const std::string& reason)
{
    if (m_session)
        m_session->nonsense = strformat("player %lld: %s", m_id, reason);
}

}  // namespace server
