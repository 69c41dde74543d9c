/*
 * Keeps the player's collection items, the sets they belong to and the rewards, all filled from
 * server messages, and works out each set's progress. Items and sets arrive in separate messages,
 * so each of those handlers stores its data and then recomputes all sets from it. Events are
 * raised for sets whose progress changed and for a change in the number of claimable sets. Names
 * and images of items come from a local XML file that is read once, in initialize.
 */
#include "game/modules/collection/HandlerCollection.h"

#include "base/Localization.h"
#include "base/Lookup.h"
#include "base/Xml.h"
#include "game/modules/lobby/HandlerLobby.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

using Event = HandlerCollectionEvent;
using Group = HandlerCollection::COLLECTION_INFO_tag;
using Item = MsgCollectionData::_ST_COLLECTION;

constexpr uint8_t kAdd = 1;
constexpr uint8_t kCollected = 1;

}  // namespace

HandlerCollection& HandlerCollection::getInstance()
{
    static HandlerCollection instance;
    return instance;
}

bool HandlerCollection::initialize()
{
    subscribeMessage(this, &HandlerCollection::onMsgCollectionDataInit);
    subscribeMessage(this, &HandlerCollection::onMsgCollectionDataUpdate);
    subscribeMessage(this, &HandlerCollection::onMsgCollectionInfo);
    subscribeMessage(this, &HandlerCollection::onMsgCollectionRewardAck);
    subscribeMessage(this, &HandlerCollection::onMsgCollectionRewardInfo);
    // The item configuration is loaded here only; reset leaves it in place because it does not
    // depend on the player.
    fromXml();
    return true;
}

bool HandlerCollection::reset()
{
    m_groups.clear();
    m_items.clear();
    m_rewards.clear();
    // With no groups left the count becomes 0, and listeners are told if it was not 0 before.
    updateNumOfCollectableGroups();
    return true;
}

void HandlerCollection::fromXml()
{
    const auto document = Xml::load("config/collectionInfo.xml");
    for (const TiXmlElement* item : Xml::children(Xml::root(document), "collection")) {
        const int32_t id = Xml::getInt(item, "id");
        // If an id occurs twice in the file, the first entry wins.
        m_configs.try_emplace(id, id, locateGetTranslation(Xml::getString(item, "name")),
                              Xml::getString(item, "image_id"));
    }
}

void HandlerCollection::requestCollectReward(int32_t collectId)
{
    // Nothing changes locally yet. The answer comes back through onMsgCollectionRewardAck as an
    // event.
    sendMessage(MsgCollectionRewardReq::of(collectId));
}

int32_t HandlerCollection::getCollectionItemCountById(int32_t itemId) const
{
    const auto item = std::ranges::find(m_items, itemId, &Item::pieceId);
    // An item missing from the list counts as zero, the same as one listed with a count of zero.
    return item != m_items.end() ? item->count : 0;
}

std::string HandlerCollection::getItemPieceId(int32_t itemId) const
{
    const COLLECTION_CFG_tag* config = getCollectionCfgById(itemId);
    // An unknown item gives the literal text "null", not an empty string.
    return config ? config->imageId : "null";
}

const HandlerCollection::COLLECTION_CFG_tag* HandlerCollection::getCollectionCfgById(int32_t itemId) const
{
    return findValue(m_configs, itemId);
}

const Group* HandlerCollection::getCollectionInfoByCollectId(int32_t collectId) const
{
    const auto group = std::ranges::find(m_groups, collectId, &Group::collectId);
    return group != m_groups.end() ? &*group : nullptr;
}

const HandlerCollection::Rewards* HandlerCollection::getRewardInfoByCollectId(int32_t collectId) const
{
    return findValue(m_rewards, collectId);
}

int32_t HandlerCollection::getCollectIdByIndex(int32_t index) const
{
    return index >= 0 && index < getCollectionNums() ? m_groups[static_cast<size_t>(index)].collectId : 0;
}

int32_t HandlerCollection::getNextCanCollectCollectionId() const
{
    // The first claimable set in the server's order is taken; 0 means that there is none.
    const auto group = std::ranges::find_if(m_groups, &Group::claimable);
    return group != m_groups.end() ? group->collectId : 0;
}

void HandlerCollection::onMsgCollectionDataInit(const MsgCollectionData& message)
{
    // The full list replaces the old one, so items missing from the message are no longer owned.
    m_items = message.pieces;
    updateCollectionStateForAllCollections();
}

void HandlerCollection::onMsgCollectionDataUpdate(const MsgCollectionUpdate& message)
{
    // An item that the list does not hold yet starts at the count given, whichever way the change goes.
    if (const auto item = std::ranges::find(m_items, message.pieceId, &Item::pieceId); item == m_items.end()) {
        m_items.push_back({message.pieceId, message.count});
    } else {
        const int change = message.add == kAdd ? message.count : -message.count;
        // The sum is made as an int and clamped before it is narrowed to 8 bits, so it cannot
        // wrap: 250 plus 10 gives 255, and 3 minus 5 gives 0.
        item->count = static_cast<uint8_t>(std::clamp(item->count + change, 0, int{UINT8_MAX}));
    }

    // This goes out before the sets are recomputed, so a listener that reads a set here still sees
    // its earlier progress.
    raise(Event::EVENT_UPDATE_COLLECTION_ITEM);
    updateCollectionStateForAllCollections();
}

void HandlerCollection::onMsgCollectionInfo(const MsgCollectionInfo& message)
{
    // The first message decides which sets exist and in what order. Later ones only update those,
    // and sets not in the list are ignored.
    if (m_groups.empty()) {
        for (const auto& set : message.sets) {
            // A set's id is also a room id, and sets for rooms that the lobby does not know are
            // left out.
            if (HandlerLobby::getInstance().isValidRoomId(set.collectionId))
                assign(m_groups.emplace_back(), set);
        }
        raise(Event::EVENT_INIT_COLLECTION_LIST);
    } else {
        for (const auto& set : message.sets) {
            const auto group = std::ranges::find(m_groups, set.collectionId, &Group::collectId);
            if (group == m_groups.end())
                continue;
            assign(*group, set);
            // It is raised even if nothing changed. As assign has already brought the progress up
            // to date, the pass below does not report this set again unless its state changes in
            // between.
            raise(Event::EVENT_UPDATE_COLLECTION_LIST, set.collectionId);
        }
    }
    updateCollectionStateForAllCollections();
}

void HandlerCollection::onMsgCollectionRewardAck(const MsgCollectionRewardAck& message)
{
    // The group is left as it is, even after a success; its claimed flag changes only with a later
    // MsgCollectionInfo.
    dispatchEvent(Event(Event::EVENT_COLLECT_REWARD, message.collectionId, message.result == kCollected));
}

void HandlerCollection::onMsgCollectionRewardInfo(const MsgCollectionRewardInfo& message)
{
    // The first set of rewards is taken over silently; later messages replace single entries and
    // announce each one.
    if (m_rewards.empty()) {
        m_rewards = message.rewards;
        return;
    }
    for (const auto& [collectId, rewards] : message.rewards) {
        m_rewards[collectId] = rewards;
        raise(Event::EVENT_UPDATE_REWARD_INFO, collectId);
    }
}

void HandlerCollection::assign(Group& group, const MsgCollectionInfo::_ST_INFO& set) const
{
    group = {set.claimed != 0, set.collectionId, set.setNumber, set.setCount, set.dailyGems, set.pieceIds};
    // The progress depends on the item ids and the claimed flag, so it is computed after both are
    // in place.
    updateCollectionState(group);
}

/// Returns whether the group's progress has changed.
bool HandlerCollection::updateCollectionState(Group& group) const
{
    const std::tuple before{group.claimable, group.owned, group.total};
    // Different items are counted, not copies: with four ids and counts of 3, 1, 0 and 2, owned is
    // 3 of 4 and the set is not claimable. Once the third count rises to 1 it is, unless already
    // claimed.
    group.owned = static_cast<int32_t>(
        std::ranges::count_if(group.itemIds, [this](int32_t id) { return getCollectionItemCountById(id) > 0; }));
    group.total = static_cast<int32_t>(group.itemIds.size());
    group.claimable = group.owned == group.total && !group.claimed;
    return before != std::tuple{group.claimable, group.owned, group.total};
}

void HandlerCollection::updateCollectionStateForAllCollections()
{
    for (Group& group : m_groups) {
        if (updateCollectionState(group))
            raise(Event::EVENT_UPDATE_COLLECTION_LIST, group.collectId);
    }
    // The count reads the claimable flags, so it has to follow the loop that refreshes them.
    updateNumOfCollectableGroups();
}

void HandlerCollection::updateNumOfCollectableGroups()
{
    const auto count = static_cast<int32_t>(std::ranges::count_if(m_groups, &Group::claimable));
    // The new count is stored before the event goes out, so listeners read the current value, and
    // an unchanged count stays silent.
    if (std::exchange(m_numCollectable, count) != count)
        raise(Event::EVENT_UPDATE_NUM_COLLECTABLE_GROUPS);
}
