/*
 * Fills m_texts from three XML files and answers lookups in it. Most lookups by room first ask the
 * lobby for the room's theme, so rooms of one theme share names, rules and offsets. The loaders
 * must run before the getters, which otherwise find nothing. Getters that return a pointer point
 * into m_texts, so the caller does not own the result.
 */
#include "base/Localization.h"
#include "base/Xml.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/room/HandlerRoom.h"

// HandlerRoom's configuration files. Of two entries with one key, the first holds.

namespace {

constexpr int32_t kFallbackTheme = 1;

// The pointer leads into the map and stays good while its entry exists, since adding to a std::map
// does not move the others.
template <class Value>
const Value* find(const std::map<int32_t, Value>& map, int32_t key)
{
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

// Returns a copy, so the default fallback, a temporary, is never referred to after the call.
template <class Value>
Value findOr(const std::map<int32_t, Value>& map, int32_t key, const Value& fallback = {})
{
    const Value* found = find(map, key);
    return found ? *found : fallback;
}

int32_t themeOf(int32_t roomId)
{
    return HandlerLobby::getInstance().getThemeResId(roomId);
}

/// The elements of one name, by their "id".
template <class Read>
auto readById(const TiXmlElement* root, const char* name, Read read)
{
    // Here read(root) only names the value type; it is not run on the root.
    std::map<int32_t, decltype(read(root))> values;
    for (const TiXmlElement* element : Xml::children(root, name))
        values.try_emplace(Xml::getInt(element, "id"), read(element));
    return values;
}

Point readOffset(const TiXmlElement* element)
{
    return {Xml::getFloat(element, "offset_x"), Xml::getFloat(element, "offset_y")};
}

}  // namespace

void HandlerRoom::loadRoomNameXml()
{
    const auto document = Xml::load("config/roomInfo.xml");
    const TiXmlElement* root = Xml::root(document);
    // Each map is assigned whole, so a second load drops entries that the file no longer has.
    m_texts.names =
        readById(root, "roomInfo", [](auto* room) { return locateGetTranslation(Xml::getString(room, "name")); });
    m_texts.titleOffsets = readById(root, "titleOffset", readOffset);
    m_texts.ballOffsets = readById(root, "ballOffset", readOffset);
    m_texts.musicThemes = readById(root, "soundBgm", [](auto* music) { return Xml::getInt(music, "useResId"); });
    m_texts.gameTips = readById(root, "gameTip", [](auto* tip) { return Xml::getString(tip, "text"); });

    // The list is appended to, not assigned, so without this a second load would hold every tip
    // twice.
    m_texts.roomTips.clear();
    for (const TiXmlElement* tip : Xml::children(root, "roomTip")) {
        m_texts.roomTips.push_back({Xml::getInt(tip, "id"), locateGetTranslation(Xml::getString(tip, "text")),
                                    Xml::getString(tip, "image_id")});
    }
}

void HandlerRoom::loadUnlockXml()
{
    const auto document = Xml::load("config/unlockInfo.xml");
    for (const TiXmlElement* element : Xml::children(Xml::root(document), "unlockinfo")) {
        const auto text = [&](const char* name) { return Xml::getString(element, name); };
        const int32_t level = Xml::getInt(element, "level");
        // Unlike the names, this map is added to: on another load a known level keeps its first
        // texts, and pointers from getUnlockTip stay good.
        m_texts.unlockTips.try_emplace(level, UNLOCK_TIP_tag{level, text("name"), text("title"), text("desc1"),
                                                             text("desc2"), text("picId"), text("baseDesc")});
    }
}

void HandlerRoom::loadRuleXml()
{
    const auto document = Xml::load("config/rules.xml");
    for (const TiXmlElement* element : Xml::children(Xml::root(document), "rules")) {
        // In this file each text is the body of a child element, while the unlock texts are read
        // from the element itself.
        const auto text = [&](const char* name) { return Xml::text(Xml::child(element, name)); };
        const int32_t resId = Xml::getInt(element, "resId");
        m_texts.rules.try_emplace(
            resId, ROOM_RULE_tag{resId, text("title"), text("content"), text("activityContent"), text("roomTip")});
    }
}

std::string HandlerRoom::getRoomNameById(int32_t roomId) const
{
    return findOr(m_texts.names, themeOf(roomId));
}

const HandlerRoom::ROOM_RULE_tag* HandlerRoom::getRoomRule(int32_t roomId) const
{
    return getRoomRuleByResId(themeOf(roomId));
}

const HandlerRoom::ROOM_RULE_tag* HandlerRoom::getRoomRuleByResId(int32_t resId) const
{
    return find(m_texts.rules, resId);
}

std::string HandlerRoom::getRoomRuleTip(int32_t roomId) const
{
    const ROOM_RULE_tag* rule = getRoomRule(roomId);
    // An empty tip falls back just as a missing rule does. If theme 1 has no rule either, the
    // default rule gives an empty text.
    return rule && !rule->roomTip.empty() ? rule->roomTip : findOr(m_texts.rules, kFallbackTheme).roomTip;
}

Point HandlerRoom::getTitleOffset(int32_t roomId) const
{
    return findOr(m_texts.titleOffsets, themeOf(roomId));
}

Point HandlerRoom::getBallOffset(int32_t roomId) const
{
    return getBallOffsetByResId(themeOf(roomId));
}

Point HandlerRoom::getBallOffsetByResId(int32_t resId) const
{
    return findOr(m_texts.ballOffsets, resId);
}

int32_t HandlerRoom::getUseBgmThemeResId(int32_t resId) const
{
    // A theme without an entry uses its own sounds: 7 gives 7, unless the file sends it to 3.
    return findOr(m_texts.musicThemes, resId, resId);
}

std::string HandlerRoom::getGameTipByRoomId(int32_t roomId) const
{
    // Looked up by the room itself, not its theme, so two rooms of one theme can differ.
    return findOr(m_texts.gameTips, roomId);
}

const HandlerRoom::UNLOCK_TIP_tag* HandlerRoom::getUnlockTip(int32_t level) const
{
    return find(m_texts.unlockTips, level);
}

const HandlerRoom::ROOM_TIP_tag* HandlerRoom::getRandomRoomTip()
{
    const std::vector<ROOM_TIP_tag>& tips = m_texts.roomTips;
    if (tips.empty())
        return nullptr;
    // Starts over when all tips have been given or the visit is new, and also when a reload left
    // fewer tips than the counter expects.
    if (m_visit.tipsToGo == 0 || m_visit.tipsToGo > tips.size())
        m_visit.tipsToGo = tips.size();
    // Lowered before use, so the index stays within the list: with three tips it gives 2, 1, 0 and
    // then 2 again. Loading the room names anew ends the life of the returned pointer.
    return &tips[--m_visit.tipsToGo];
}
