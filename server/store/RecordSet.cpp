/*
 * Tracks which records of an owner need saving. Restored JSON waits in its slot until `get` or
 * `edit` first asks for the type and `revive` builds the live record. `collectChanges` picks the
 * edited records that differ, and `confirmSaved` makes them the new baseline; without that call
 * the next collection finds them again.
 */
#include "server/store/RecordSet.h"

#include "base/LogUtil.h"
#include "server/store/JsonText.h"

namespace server {

void RecordSet::restore(const std::string& key, Json::Value json)
{
    slotOf(key).saved = std::move(json);
}

void RecordSet::collectChanges(std::vector<StoredRecord>& changes)
{
    for (auto& [key, slot] : m_slots) {
        if (!slot.edited)
            continue;
        slot.collected = slot.live->write();
        if (slot.collected != slot.saved)
            changes.push_back({m_owner, key, printJson(slot.collected)});
    }
}

void RecordSet::confirmSaved()
{
    for (auto& [key, slot] : m_slots) {
        // No record may be edited between collecting and confirming, since its flag is cleared
        // here too.
        if (std::exchange(slot.edited, false))
            slot.saved = std::move(slot.collected);
    }
}

RecordSet::Slot& RecordSet::slotOf(std::string_view key) const
{
    const auto found = m_slots.find(key);
    return found != m_slots.end() ? found->second : m_slots[std::string(key)];
}

void RecordSet::revive(Slot& slot, std::unique_ptr<Live> live, std::string_view key) const
{
    // A record written by another version may have other fields; what still fits is kept.
    std::vector<std::string> problems;
    if (!slot.saved.isNull())
        live->read(slot.saved, std::string(key), problems);
    for (const std::string& problem : problems)
        LogUtil::error("server: in the saved state of %lld, %s", m_owner, problem);
    slot.live = std::move(live);
}

}  // namespace server
