// HandlerProp's levels of boosts and power-ups.

#include "base/LogUtil.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/role/HandlerRole.h"

#include <algorithm>

using enum HandlerProp::TYPE_PROP_UPGRADE;

// Gives the id that updatePendingUpgrade looks up in the list of the same type. A type other than
// BOOST and POWER_UP gives 0.
int32_t HandlerProp::getNextLevelUpIdByType(TYPE_PROP_UPGRADE type) const
{
    return type == BOOST ? m_nextBoostId : type == POWER_UP ? m_nextPowerUpId : 0;
}

const std::vector<HandlerProp::PROP_UPGRADE_tag>& HandlerProp::getPropUpgradesByType(TYPE_PROP_UPGRADE type) const
{
    // Static, because the function returns a reference and the empty list must outlive the call.
    static const std::vector<PROP_UPGRADE_tag> none;
    return type == BOOST ? m_boostUpgrades : type == POWER_UP ? m_powerUpUpgrades : none;
}

// The result points into the handler's own vector, or is null if the id isn't listed. Don't keep
// it across server messages: a new sync or config clears and refills the vectors.
const HandlerProp::PROP_UPGRADE_tag* HandlerProp::getPropUpgradeByTypeAndPropId(TYPE_PROP_UPGRADE type,
                                                                                int32_t id) const
{
    const auto& upgrades = getPropUpgradesByType(type);
    const auto found = std::ranges::find(upgrades, id, &PROP_UPGRADE_tag::id);
    return found != upgrades.end() ? &*found : nullptr;
}

// A prop without an entry counts as level 1, not 0.
int32_t HandlerProp::getSinglePropLevel(TYPE_PROP_UPGRADE type, int32_t id) const
{
    const PROP_UPGRADE_tag* upgrade = getPropUpgradeByTypeAndPropId(type, id);
    return upgrade ? upgrade->level : 1;
}

// Adds up the levels of the whole list: levels 3, 1 and 2 give 6, and an empty list gives 0.
int32_t HandlerProp::getCurrLevelByType(TYPE_PROP_UPGRADE type) const
{
    int64_t sum = 0;
    for (const PROP_UPGRADE_tag& upgrade : getPropUpgradesByType(type))
        sum += upgrade.level;
    return static_cast<int32_t>(sum);
}

bool HandlerProp::canPropBeUpgraded(const PROP_UPGRADE_tag& upgrade)
{
    const HandlerRole& role = HandlerRole::getInstance();
    return role.getCoins() >= upgrade.cost && role.getLevel() >= upgrade.requiredLevel;
}

// A type is pending when its next upgrade is listed and the player has both the coins and the
// level for it. Listeners hear of it only if one of the two flags has flipped.
void HandlerProp::updatePendingUpgrade(bool notify)
{
    const auto isAffordable = [this](TYPE_PROP_UPGRADE type) {
        const PROP_UPGRADE_tag* next = getPropUpgradeByTypeAndPropId(type, getNextLevelUpIdByType(type));
        return next && canPropBeUpgraded(*next);
    };
    const bool boost = isAffordable(BOOST);
    const bool powerUp = isAffordable(POWER_UP);
    const bool changed = boost != m_boostPending || powerUp != m_powerUpPending;
    // Stored before the notification, so that a listener that reads the flags gets the new ones.
    m_boostPending = boost;
    m_powerUpPending = powerUp;
    if (notify && changed)
        notifyUpdatePedingUpgrade();
}

void HandlerProp::requestUpgradeProp(int32_t id)
{
    LogUtil::debug("request update prop nProid = %d", id);
    sendMessage(MsgPropUplevReq::of(id));
}

void HandlerProp::requestUpgredeSpecialAbi(int32_t id)
{
    // Outside the newbie help, the guide gets its call before the request goes out.
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); !guide.isNewbieHelp())
        guide.onLucky7Over();
    sendMessage(MsgSpecialLevelUpReq::of(id));
}

// Rebuilds the upgrade list from m_boosts. The entries leave out the boost's values, which stay in
// m_boosts.
void HandlerProp::onSyncPropUpgradeInfo()
{
    m_boostUpgrades.clear();
    for (const Boost& boost : m_boosts)
        m_boostUpgrades.push_back({boost.boostId, boost.level, boost.upgradeCost, boost.requiredLevel});
    updatePendingUpgrade(true);
}

// A boost's level is held in both m_boosts and m_boostUpgrades, so both must change together. Id 0
// changes nothing, and an id missing from one list is skipped there.
void HandlerProp::updatePropLevelInfo(const MsgPropUplevAck& upgrade)
{
    const int32_t id = upgrade.boostId;
    if (id == 0)
        return;
    // The whole entry is replaced, so the owned count has to be carried over from the old one.
    if (const auto boost = std::ranges::find(m_boosts, id, &Boost::boostId); boost != m_boosts.end())
        *boost = {id, boost->count, upgrade.level, upgrade.upgradeCost, upgrade.requiredLevel, upgrade.values};
    if (const auto entry = std::ranges::find(m_boostUpgrades, id, &PROP_UPGRADE_tag::id);
        entry != m_boostUpgrades.end())
        *entry = {id, upgrade.level, upgrade.upgradeCost, upgrade.requiredLevel};
}

void HandlerProp::announceUpgrade(TYPE_PROP_UPGRADE type, int32_t id)
{
    HandlerPropEvent event(HandlerPropEvent::EVENT_UPGRADE_PROP_SUCC);
    event.type = static_cast<int32_t>(type);
    event.propId = id;
    dispatchEvent(event);
}

void HandlerProp::onMsgSpeciallConfig(const MsgSpecialConfig& message)
{
    m_powerUpUpgrades.clear();
    for (const auto& powerUp : message.powerUps) {
        m_powerUpUpgrades.push_back(
            {powerUp.powerUpId, powerUp.level, powerUp.upgradeCost, powerUp.requiredLevel, powerUp.values});
    }
    m_nextPowerUpId = message.nextUpgradeId;
    raise(HandlerPropEvent::EVENT_SPEC_DATA_INITIALIZED);
}

// On success the next id and the lists are updated before the event, so that its listeners read
// the new level.
void HandlerProp::onMsgPropUpLevelAck(const MsgPropUplevAck& message)
{
    if (message.result == 0) {
        m_nextBoostId = message.nextUpgradeId;
        updatePropLevelInfo(message);
        announceUpgrade(BOOST, message.boostId);
    } else if (message.result <= 3) {
        LogUtil::debug("HandlerProp::onMsgPropUpLevelAck result = %d, propId = %d, nLevel = %d", message.result,
                       message.boostId, message.level);
    }
    // Runs whatever the result was, since the flags also depend on the player's coins and level.
    updatePendingUpgrade(true);
}

void HandlerProp::onMsgSpecialLevelUpAck(const MsgSpecialLevelUpAck& message)
{
    const int32_t id = message.powerUpId;
    if (message.result == 0) {
        m_nextPowerUpId = message.nextUpgradeId;
        const auto entry = std::ranges::find(m_powerUpUpgrades, id, &PROP_UPGRADE_tag::id);
        // Success is announced only for a listed power-up, while the next id is taken over in
        // either case.
        if (entry != m_powerUpUpgrades.end()) {
            *entry = {id, message.level, message.upgradeCost, message.requiredLevel, message.values};
            announceUpgrade(POWER_UP, id);
        }
    } else if (message.result >= 1 && message.result <= 4) {
        LogUtil::debug("HandlerProp::onMsgSpecialLevelUpAck result = %d, propId = %d", message.result, id);
    }
    updatePendingUpgrade(true);
}
