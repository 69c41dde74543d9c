/*
 * Mirrors the groups, item counts and drop rules that the server sends, and tells the pages about
 * changes through events. Configuration and item messages both end in updateGroupState, which
 * works out the state of each group and the number of ready ones. A successful exchange updates
 * the group's use count and erases the group once it is used up. Handlers change the data before
 * they raise the matching event, because listeners read it back through the getters.
 */
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"

#include "base/FileUtil.h"
#include "base/Localization.h"
#include "base/LogUtil.h"
#include "base/Lookup.h"
#include "base/Saturating.h"
#include "base/Xml.h"
#include "game/modules/msg_box/MsgBoxCommon.h"

#include <algorithm>
#include <utility>

namespace {

using Event = HandlerCommonExchangeEvent;

// A code without a case gives an empty text; onMsgGatherRewardAck shows its box all the same.
std::string refusalText(uint32_t result)
{
    switch (result) {
    case 2: return locateGetTranslation("not enough items");
    case 3: return locateGetTranslation("reward times is over");
    case 4: return locateGetTranslation("the group is out of time");
    default: return {};
    }
}

}  // namespace

HandlerCommonExchange& HandlerCommonExchange::getInstance()
{
    static HandlerCommonExchange instance;
    return instance;
}

bool HandlerCommonExchange::initialize()
{
    subscribeMessage(this, &HandlerCommonExchange::onMsgGatherConfig);
    subscribeMessage(this, &HandlerCommonExchange::onMsgGatherItems);
    subscribeMessage(this, &HandlerCommonExchange::onMsgGatherRewardAck);
    subscribeMessage(this, &HandlerCommonExchange::onMsgGatherItemDrop);
    return true;
}

bool HandlerCommonExchange::terminate()
{
    m_countdowns.clear();
    return true;
}

bool HandlerCommonExchange::reset()
{
    m_itemCounts.clear();
    m_groups.clear();
    m_dropRules.clear();
    m_states.clear();
    // With -1 here, the next updateGroupState finds a difference whatever it counts, so even a
    // count of 0 is announced after a reset.
    m_readyGroups = kNotCounted;
    return true;
}

void HandlerCommonExchange::loadXml()
{
    if (const auto text = FileUtil::readFileIntoString("config/exchange.xml"))
        fromXml(*text);
}

bool HandlerCommonExchange::fromXml(const std::string& text)
{
    const auto document = Xml::parse(text);
    if (!document)
        return false;
    // The old entries go only after the text has parsed, which keeps them intact when it is
    // malformed.
    m_configs.clear();
    for (const TiXmlElement* item : Xml::children(Xml::root(document), "exchange")) {
        const int32_t id = Xml::getInt(item, "id");
        // When an id occurs twice, the first entry stays and the later one is ignored.
        m_configs.try_emplace(id, EXCHANGE_CFG_tag{id, Xml::getString(item, "image_id"), Xml::getString(item, "name")});
    }
    return true;
}

void HandlerCommonExchange::requestExchangeInfo()
{
    // A request that comes too early is dropped, not queued; the caller gets no sign of it apart
    // from the log line.
    if (m_queries.admit())
        sendMessage(MsgGatherQuery{});
    else
        LogUtil::debug("skip query exchange info interval = %lf",
                       static_cast<double>(m_queries.millisecondsSinceLast()));
}

int32_t HandlerCommonExchange::getItemCountByItemId(int32_t itemId) const
{
    return valueOrEmpty(m_itemCounts, itemId);
}

const HandlerCommonExchange::EXCHANGE_CFG_tag* HandlerCommonExchange::getExchangeCfgByItemId(int32_t itemId) const
{
    return findValue(m_configs, itemId);
}

std::string HandlerCommonExchange::getPieceIdByItemId(int32_t itemId) const
{
    return valueOrEmpty(m_configs, itemId).imageId;
}

const std::vector<int32_t>& HandlerCommonExchange::getDropRuleByItemId(int32_t itemId) const
{
    return valueOrEmpty(m_dropRules, itemId);
}

const HandlerCommonExchange::GroupInfo* HandlerCommonExchange::getExchangeInfo(int32_t groupId) const
{
    return findValue(m_groups, groupId);
}

const std::vector<_ST_ITEM_INFO>& HandlerCommonExchange::getExchangeItemsByGroupId(int32_t groupId) const
{
    // For a known group this refers into m_groups, so it must not be kept: a new configuration
    // replaces the groups, and a used-up one is erased.
    return valueOrEmpty(m_groups, groupId).itemsNeeded;
}

const _ST_REWARD& HandlerCommonExchange::getRewardByGroupId(int32_t groupId) const
{
    return valueOrEmpty(m_groups, groupId).reward;
}

HandlerCommonExchange::EXCHANGE_STATE HandlerCommonExchange::getStateByGroupId(int32_t groupId) const
{
    const EXCHANGE_STATE* state = findValue(m_states, groupId);
    // A group without a recorded state reads as expired. setStateByGroupId builds on this.
    return state ? *state : EXCHANGE_STATE::EXPIRED;
}

int32_t HandlerCommonExchange::getRemainSecs(int32_t groupId) const
{
    return valueOrEmpty(m_countdowns, groupId).getRemain();
}

bool HandlerCommonExchange::isTimesUseUp(int32_t groupId) const
{
    const GroupInfo* group = getExchangeInfo(groupId);
    // An unknown group counts as used up, so callers need no separate check for it.
    return !group || group->timesUsed >= group->maxTimes;
}

bool HandlerCommonExchange::isGatherComplete(int32_t groupId) const
{
    const GroupInfo* group = getExchangeInfo(groupId);
    // Each needed item is compared with its own stock: needing 2 and holding 1 fails. A group that
    // needs nothing is complete, an unknown one is not.
    return group && std::ranges::all_of(group->itemsNeeded, [this](const _ST_ITEM_INFO& need) {
               return getItemCountByItemId(need.itemId) >= need.count;
           });
}

int32_t HandlerCommonExchange::getCanCollectNum() const
{
    // Before the first count the member is -1, which callers see as 0.
    return std::max(m_readyGroups, 0);
}

void HandlerCommonExchange::notifyGroupExpired(int32_t groupId)
{
    if (getRemainSecs(groupId) == 0 || isTimesUseUp(groupId))
        setStateByGroupId(groupId, EXCHANGE_STATE::EXPIRED);
}

void HandlerCommonExchange::onMsgGatherConfig(const MsgGatherConfig& message)
{
    m_dropRules = message.dropRules;
    m_groups.clear();
    for (const GroupInfo& group : message.groups) {
        m_groups[group.groupId] = group;
        if (group.remainingSeconds > 0)
            m_countdowns[group.groupId].startup(group.remainingSeconds);
    }
    // The states have to be set before the list event, since PanelCommonExchange::updateList
    // leaves out groups that read as expired.
    updateGroupState();
    notifyCommonExchangeEvent(Event::EVENT_INIT_EXCHANGE_LIST);
}

void HandlerCommonExchange::onMsgGatherItems(const MsgGatherItems& message)
{
    // A zero in this field means that the message holds the full stock; otherwise it is added to
    // the present one. Holding 3 and receiving 2 gives 2 in the first case and 5 in the second.
    if (message.add == 0)
        m_itemCounts.clear();
    for (const _ST_ITEM_INFO& item : message.items)
        updateItemCounts(item);
    updateGroupState();
}

void HandlerCommonExchange::onMsgGatherRewardAck(const MsgGatherRewardAck& message)
{
    // A refusal only shows the box; the groups, the counts and the last reward stay as they were.
    if (message.result != 0) {
        MsgBoxCommon& box = MsgBoxCommon::getInstance();
        box.setupUi(refusalText(message.result), locateGetTranslation("Hint"), MsgBoxCommon::kOk);
        box.showUnheard();
        return;
    }

    // Stored before the success event, because PanelCommonExchange reads it through
    // getCollectReward while handling that event.
    m_collectedReward = message.reward;
    GroupInfo* group = findValue(m_groups, message.groupId);
    if (!group)
        return;
    group->timesUsed = message.timesUsed;
    const bool usedUp = group->timesUsed != 0 && group->timesUsed == group->maxTimes;
    notifyCommonExchangeEvent(Event::EVENT_EXCHANGE_SUCCESS, message.groupId);
    // The group is erased last. Listeners of the success event still look it up, and the expiry
    // raised here makes the page remove the row.
    if (usedUp) {
        notifyGroupExpired(message.groupId);
        m_groups.erase(message.groupId);
    }
}

void HandlerCommonExchange::onMsgGatherItemDrop(const MsgGatherItemDrop& message)
{
    notifyCommonExchangeEvent(Event::EVENT_EXCHANGE_OBTAIN_ITEM, 0, message.itemId,
                              {.card = message.card, .row = message.row, .column = message.column});
}

void HandlerCommonExchange::updateItemCounts(const _ST_ITEM_INFO& item)
{
    // The sum stops at the limit of the type instead of overflowing. The event goes out once per
    // item, before the group states are worked out again.
    m_itemCounts[item.itemId] = saturating::add(m_itemCounts[item.itemId], item.count);
    notifyCommonExchangeEvent(Event::EVENT_UPDATE_ITEM_COUNTS, 0, item.itemId);
}

void HandlerCommonExchange::updateGroupState()
{
    // The count is rebuilt from zero while the old one is kept aside. It is complete only after
    // the loop, where the two are compared.
    const int32_t readyBefore = std::exchange(m_readyGroups, 0);
    for (const auto& [groupId, group] : m_groups) {
        // A group without time left is expired whatever has been gathered. With 600 seconds left
        // it is ready if all its items are there, and gathering if one is short.
        EXCHANGE_STATE state = EXCHANGE_STATE::EXPIRED;
        if (group.remainingSeconds > 0)
            state = isGatherComplete(groupId) ? EXCHANGE_STATE::READY : EXCHANGE_STATE::GATHERING;
        m_readyGroups += state == EXCHANGE_STATE::READY;
        setStateByGroupId(groupId, state);
    }
    if (m_readyGroups != readyBefore)
        notifyCommonExchangeEvent(Event::EVENT_NOTIFY_CAN_COLLECT_NUM);
}

void HandlerCommonExchange::setStateByGroupId(int32_t groupId, EXCHANGE_STATE state)
{
    // Only a real change is recorded and announced. A new group that starts as expired raises
    // nothing, as a missing state already reads that way.
    if (state == getStateByGroupId(groupId))
        return;
    m_states[groupId] = state;
    notifyCommonExchangeEvent(Event::EVENT_EXCHANGE_STATE_CHANGE, groupId);
}

void HandlerCommonExchange::notifyCommonExchangeEvent(std::string_view id, int32_t groupId, int32_t itemId,
                                                      _ST_CARD_POS cell)
{
    Event event(id);
    event.groupId = groupId;
    event.itemId = itemId;
    event.cell = cell;
    dispatchEvent(event);
}
