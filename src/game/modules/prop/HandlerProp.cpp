/*
 * Holds the player's boosts, buy ways and free spins as the server reports them, and raises events
 * when they move on. Once initialize has subscribed the message handlers and loaded the prop
 * texts, those handlers write the member state and the getters read it. The data counts as
 * initialized when both the buy ways and the boosts have arrived, in either order. A purchase runs
 * from requestBuyProp to onMsgPropBuyAck, with one request open at a time. Handlers store their
 * data before they dispatch, so a listener can call the getters at once.
 */
#include "game/modules/prop/HandlerProp.h"

#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/Xml.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/role/HandlerRole.h"

#include <algorithm>
#include <limits>

namespace {

// The one refusal that also opens the out-of-cash box; any other nonzero result only raises
// EVENT_BUY_FAILED.
constexpr uint8_t kNotEnoughCash = 2;

// The name and the level tips hold translation keys, which are looked up once here, while the
// image id and the shop tip are taken as written. An absent key gives an empty text without a
// lookup.
HandlerProp::PROP_CONFIG_tag readConfig(const TiXmlElement* element)
{
    const TiXmlElement* level = Xml::child(element, "proplevel");
    const auto translated = [](const TiXmlElement* from, const char* name) {
        return Xml::has(from, name) ? std::string(locateGetTranslation(Xml::getString(from, name))) : std::string();
    };
    return {
        .id = Xml::getInt(element, "id"),
        .type = Xml::getInt(element, "type"),
        .effect = Xml::getInt(element, "iEffect"),
        .name = translated(element, "name"),
        .imageId = Xml::getString(element, "image_id"),
        .shopTip = Xml::getString(element, "propTip"),
        .levelTip = translated(level, "tip"),
        .valueFormats = {translated(level, "tip1"), translated(level, "tip2"), translated(level, "tip3")},
    };
}

// Clamps in 64 bits before narrowing, so that the cast cannot wrap: -5 becomes 0, and 3000000000
// becomes 2147483647.
int32_t clampToCount(int64_t count)
{
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

HandlerProp& HandlerProp::getInstance()
{
    static HandlerProp instance;
    return instance;
}

bool HandlerProp::initialize()
{
    subscribeMessage(this, &HandlerProp::onMsgPropConfig);
    subscribeMessage(this, &HandlerProp::onMsgPropDataInit);
    subscribeMessage(this, &HandlerProp::onMsgPropDataUpdate);
    subscribeMessage(this, &HandlerProp::onMsgPropBuyAck);
    subscribeMessage(this, &HandlerProp::onMsgUsePropAck);
    subscribeMessage(this, &HandlerProp::onMsgMarkItemAck);
    subscribeMessage(this, &HandlerProp::onMsgPropEventNotify);
    subscribeMessage(this, &HandlerProp::onMsgTriggerProgress);
    subscribeMessage(this, &HandlerProp::onMsgPropUpLevelAck);
    subscribeMessage(this, &HandlerProp::onMsgSpecialLevelUpAck);
    subscribeMessage(this, &HandlerProp::onMsgSpeciallConfig);
    subscribeMessage(this, &HandlerProp::onMsgSpecialReward);
    subscribeMessage(this, &HandlerProp::onMsgFreeBuyUpdate);

    // A change of the player's role data can alter what is affordable, so the pending upgrades are
    // worked out again.
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_UPDATE, this,
                                             [this] { updatePendingUpgrade(true); });
    // New cards make the rewards remembered for the old cells meaningless.
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVNET_INIT_CARD_INFO, this,
                                             &HandlerProp::resetSpecialRewards);
    loadConfig();
    return true;
}

bool HandlerProp::reset()
{
    // With both flags down, isInitialized stays false until the two messages have come again.
    // Dropping m_buyPending as well lets a new purchase start even if the last request was never
    // answered.
    m_boostsReceived = false;
    m_buyWaysReceived = false;
    m_buyPending = false;
    m_boosts.clear();
    m_buyWays.clear();
    m_addPropsForDisplay = 0;
    m_propInfo = {};
    m_coolDown.clear();
    m_boostUpgrades.clear();
    m_powerUpUpgrades.clear();
    resetGameData();
    resetSpecialRewards();
    notifyUpdatePedingUpgrade();
    return true;
}

void HandlerProp::loadConfig()
{
    m_configs.clear();
    const auto document = Xml::load("config/propInfo.xml");
    for (const TiXmlElement* element : Xml::children(Xml::root(document), "propInfo")) {
        PROP_CONFIG_tag config = readConfig(element);
        // The first element with a given id wins; a later duplicate is ignored.
        m_configs.try_emplace(config.id, std::move(config));
    }
}

// Id 0 means no prop and is never found, whatever the configuration holds.
const HandlerProp::PROP_CONFIG_tag* HandlerProp::findPropConfig(int32_t id) const
{
    const auto found = m_configs.find(id);
    return id != 0 && found != m_configs.end() ? &found->second : nullptr;
}

std::string HandlerProp::getPropNameById(int32_t id) const
{
    const PROP_CONFIG_tag* config = findPropConfig(id);
    return config ? config->name : "";
}

std::string HandlerProp::getPropPieceId(int32_t id) const
{
    const PROP_CONFIG_tag* config = findPropConfig(id);
    return config ? config->imageId : "";
}

std::string HandlerProp::getPropLevelTip1(int32_t id) const
{
    const PROP_CONFIG_tag* config = findPropConfig(id);
    return config ? config->levelTip : "";
}

// The map is sorted by id, so the result needs no sort of its own.
std::vector<int32_t> HandlerProp::getPropIdsByType(int32_t type) const
{
    std::vector<int32_t> ids;
    for (const auto& [id, config] : m_configs) {
        if (config.type == type)
            ids.push_back(id);
    }
    return ids;
}

// The pointer leads into m_boosts, so it must not be kept across a call that can add a record,
// such as updatePropInfo.
const HandlerProp::Boost* HandlerProp::getItemInfoById(int32_t id) const
{
    const auto found = std::ranges::find(m_boosts, id, &Boost::boostId);
    return found != m_boosts.end() ? &*found : nullptr;
}

int32_t HandlerProp::getPropCountsById(int32_t id) const
{
    const Boost* boost = getItemInfoById(id);
    return boost ? boost->count : 0;
}

int32_t HandlerProp::getAllPropCounts() const
{
    int32_t total = 0;
    for (const Boost& boost : m_boosts)
        total += boost.count;
    return total;
}

// With 12 owned and 5 held back this gives 7; with 3 owned and 5 held back it gives 0. The
// subtraction is done in 64 bits.
int32_t HandlerProp::getAllPropCountsForDisplay() const
{
    return clampToCount(int64_t{getAllPropCounts()} - m_addPropsForDisplay);
}

void HandlerProp::setAddPropsForDisplay(int64_t count)
{
    m_addPropsForDisplay = clampToCount(count);
    nofityUpdatePropCounts(0);
}

// The inner clamp turns a negative count into 0, so this can never raise the held-back number. The
// outer one stops at 0: 4 held back less 6 leaves 0.
void HandlerProp::decAddPropsForDisplay(int64_t count)
{
    m_addPropsForDisplay = clampToCount(m_addPropsForDisplay - clampToCount(count));
}

void HandlerProp::nofityUpdatePropCounts(int32_t id)
{
    HandlerPropEvent event(HandlerPropEvent::EVENT_UPDATE_PROP_COUNTS);
    event.propId = id;
    dispatchEvent(event);
}

// The result tells whether a record was already there, not whether the stock changed. For an
// existing record that holds 10, a count of 3 leaves 13 with add and 7 without. Id 0 is turned
// away before it can create a record.
bool HandlerProp::updatePropInfo(int32_t id, int32_t count, bool add)
{
    if (id == 0)
        return false;
    const auto boost = std::ranges::find(m_boosts, id, &Boost::boostId);
    if (boost == m_boosts.end()) {
        m_boosts.push_back({.boostId = id, .count = static_cast<int16_t>(count)});
        return false;
    }
    boost->count = static_cast<int16_t>(boost->count + (add ? int64_t{count} : -int64_t{count}));
    return true;
}

int32_t HandlerProp::getFreeBuySecs() const
{
    return m_nextFreeBuy.getRemain();
}

void HandlerProp::requestBuyProp(int32_t wayId)
{
    if (m_buyPending)
        return;
    // Raised before sending and lowered by onMsgPropBuyAck or reset. A second call in between
    // returns silently, with no event for the caller to wait for.
    m_buyPending = true;
    sendMessage(MsgPropBuyReq::of(static_cast<int16_t>(wayId)));
    HandlerNewbie::getInstance().onBuyProp();
}

// Both initial messages end here: the first to arrive raises nothing, and the second completes the
// pair.
void HandlerProp::announceIfInitialized()
{
    if (isInitialized())
        raise(HandlerPropEvent::EVENT_PROP_DATA_INITIALIZED);
}

void HandlerProp::onMsgPropConfig(const MsgPropConfig& message)
{
    m_buyWays = message.buyWays;
    m_buyWaysReceived = true;
    announceIfInitialized();
}

void HandlerProp::onMsgPropDataInit(const MsgPropDataInit& message)
{
    m_boosts = message.boosts;
    m_nextBoostId = message.nextUpgradeId;
    m_boostsReceived = true;
    // Runs before the announcement, so that listeners do not meet upgrade data from before this
    // message.
    onSyncPropUpgradeInfo();
    LogUtil::debug("HandlerProp::onMsgPropDataInit item length = %d", m_boosts.size());
    announceIfInitialized();
}

void HandlerProp::onMsgPropDataUpdate(const MsgPropDataUpdate& message)
{
    LogUtil::debug("HandlerProp::onMsgPropDataUpdate itemId = %d, count = %d", message.boostId, message.count);
    // An add of 1 puts the count on top of the stock; any other value takes it away.
    updatePropInfo(message.boostId, message.count, message.add == 1);
    nofityUpdatePropCounts(message.boostId);
}

void HandlerProp::onMsgPropBuyAck(const MsgPropBuyAck& message)
{
    // Lowered before any event goes out, so that a listener may ask for the next purchase from
    // within its callback.
    m_buyPending = false;
    if (message.result != 0) {
        raise(HandlerPropEvent::EVENT_BUY_FAILED);
        if (message.result == kNotEnoughCash)
            MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::CASH);
        return;
    }

    // Emptied on success only; after a refusal the list still describes the purchase before.
    m_currBuyItems.clear();
    for (const auto& [id, count] : message.boosts) {
        if (!updatePropInfo(id, count, true))
            continue;
        m_currBuyItems.push_back({id, count});
        LogUtil::debug("HandlerProp::onMsgPropBuyAck success itemId = %d, count = %d", id, count);
    }
    // Sent last, when the stock and the list of bought items are both up to date. This handler
    // raises no count event of its own.
    HandlerPropEvent event(HandlerPropEvent::EVENT_BUY_SUCCESS);
    event.buyWay = message.wayId;
    dispatchEvent(event);
}

void HandlerProp::onMsgFreeBuyUpdate(const MsgUpdateFreebuyTime& message)
{
    m_freeBuys = message.freeBuys;
    // Started before the event, so that getFreeBuySecs already agrees with the seconds that the
    // event carries.
    m_nextFreeBuy.startup(message.secondsToNextFreeBuy);

    HandlerPropEvent event(HandlerPropEvent::EVENT_FREE_BUY_UPDATE);
    event.freeBuys = message.freeBuys;
    event.seconds = message.secondsToNextFreeBuy;
    dispatchEvent(event);
}
