/*
 * Loads frame lists and answers look-ups by name across them. Each list keeps its full set of
 * frames in m_lists, while m_frames holds the one frame that currently answers to each name. The
 * two must change together, because removeList() refills m_frames from the lists that remain.
 */
#include "engine/SpriteFrameCache.h"

#include "base/Xml.h"
#include "engine/Files.h"
#include "engine/ImageSheet.h"
#include "engine/Immortal.h"

namespace engine {
namespace {

constexpr std::string_view kKind = "frame list";

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    static Immortal<SpriteFrameCache> instance = new SpriteFrameCache;
    return *instance;
}

bool SpriteFrameCache::addList(std::string_view listPath, std::string_view imagePath)
{
    if (m_lists.contains(listPath))
        return true;
    const auto sheet = ImageSheet::load(kKind, listPath, "frames", imagePath);
    if (!sheet)
        return false;

    // Gathered apart from the members, so that a malformed element half-way leaves the cache as it
    // was.
    Frames frames;
    for (const TiXmlElement* element : Xml::children(sheet->root(), "frame")) {
        std::string name = Xml::getString(element, "name");
        const auto rect = sheet->readRect(element);
        if (name.empty() || !rect) {
            logUnusableFile(kKind, listPath);
            return false;
        }
        // emplace() keeps the first frame when a list repeats a name.
        frames.emplace(std::move(name), makeRef<SpriteFrame>(sheet->texture(), *rect));
    }
    // insert() skips names that are already taken. The skipped frames still go into m_lists, ready
    // to take over later.
    m_frames.insert(frames.begin(), frames.end());
    m_lists.emplace(listPath, std::move(frames));
    return true;
}

void SpriteFrameCache::removeList(std::string_view listPath)
{
    const auto list = m_lists.find(listPath);
    if (list == m_lists.end())
        return;
    // Moved out before the entry is erased: the loop below needs the names and frames, yet must
    // not find this list among the heirs.
    const Frames removed = std::move(list->second);
    m_lists.erase(list);

    for (const auto& [name, frame] : removed) {
        // The name is answered by another list's frame, which stays.
        if (find(name) != frame)
            continue;
        m_frames.erase(name);
        // Another list may define the name too, and must not be left with a hole.
        for (const auto& [path, frames] : m_lists) {
            // The first insert wins and later ones do nothing, so the heir is the list whose path
            // sorts first, not the one loaded first.
            if (const auto heir = frames.find(name); heir != frames.end())
                m_frames.insert(*heir);
        }
    }
}

void SpriteFrameCache::clear()
{
    m_lists.clear();
    m_frames.clear();
}

Ref<SpriteFrame> SpriteFrameCache::find(std::string_view name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second;
}

}  // namespace engine
