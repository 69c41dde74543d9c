/*
 * Lends out movie clips by file and owns them through its map, where each entry is marked free or
 * in use. checkOut claims a free clip or loads one, and checkIn frees it again.
 */
#include "game/modules/slot/in_game/InGameMovieClipCache.h"

#include "base/LogUtil.h"
#include "game/effects/MovieClipParticle.h"

#include <algorithm>

std::multimap<std::string, InGameMovieClipCache::Entry> InGameMovieClipCache::m_clips;

MovieClipParticle* InGameMovieClipCache::checkOut(const std::string& file)
{
    for (auto [entry, end] = m_clips.equal_range(file); entry != end; ++entry) {
        // The exchange claims a free entry and leaves a busy one busy.
        if (std::exchange(entry->second.free, false))
            return entry->second.clip.get();
    }
    const auto clip = MovieClipParticle::create(file);
    if (clip)
        m_clips.emplace(file, Entry{clip, false});
    return clip.get();
}

void InGameMovieClipCache::checkIn(MovieClipParticle* clip)
{
    if (!clip)
        return;
    if (!m_clips.contains(clip->getFilePath()))
        LogUtil::error("the movie clip %s is not cached by MovieClipCache", clip->getFilePath());
    // Holds the clip while its old entry, perhaps the last owner, is erased; erasing first keeps
    // one entry per clip.
    const engine::Ref kept(clip);
    deleteMovieClip(clip);
    m_clips.emplace(clip->getFilePath(), Entry{kept, true});
}

bool InGameMovieClipCache::deleteMovieClip(const MovieClipParticle* clip)
{
    return std::erase_if(m_clips, [clip](const auto& entry) { return entry.second.clip.get() == clip; }) > 0;
}

void InGameMovieClipCache::clearUnusedCache()
{
    std::erase_if(m_clips, [](const auto& entry) { return entry.second.free; });
}
