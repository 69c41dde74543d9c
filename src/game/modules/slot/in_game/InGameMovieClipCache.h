#pragma once

#include "engine/Ref.h"

#include <map>
#include <string>

class MovieClipParticle;

/// Keeps clips by their file, so that one which is needed again need not be read again.
class InGameMovieClipCache {
public:
    InGameMovieClipCache() = delete;

    /// A free clip of that file, or a new one; the cache goes on owning it. Null when the file cannot be loaded.
    static MovieClipParticle* checkOut(const std::string& file);
    /// Frees the clip for the next `checkOut`. A stranger is adopted.
    static void checkIn(MovieClipParticle* clip);
    /// False for a clip that the cache does not own.
    static bool deleteMovieClip(const MovieClipParticle* clip);
    static void clearUnusedCache();
    /// Clips that are checked out must stay, so this frees nothing.
    static void clearCache() {}

private:
    struct Entry {
        engine::Ref<MovieClipParticle> clip;
        bool free = false;
    };

    static std::multimap<std::string, Entry> m_clips;
};
