#pragma once

#include "engine/Texture.h"

#include <deque>
#include <future>
#include <map>
#include <string>

namespace engine {

/// Shares image textures by path. Paths are those of Files: relative or absolute.
class TextureCache {
public:
    /// Receives null when the image could not be loaded.
    using Callback = std::function<void(const Ref<Texture>&)>;

    static TextureCache& getInstance();

    /// Null, and one log line, for a missing or corrupt image.
    Ref<Texture> load(std::string_view path);

    /// Decodes on a worker. The callback runs on the main thread in a later frame, in the order of the requests, also
    /// after a failure. It cannot be cancelled: let it hold what it needs.
    void loadAsync(std::string_view path, Callback callback);

    /// Null when the path is not loaded.
    Ref<Texture> find(std::string_view path) const;

    /// Forgets a texture; those who hold it keep it.
    void remove(std::string_view path);
    /// Forgets the textures that nobody else holds.
    void removeUnused();
    /// Forgets all textures and drops the loads under way, without their callbacks.
    void clear();

    /// Logs each texture with its size and holders, and the total.
    void dumpToLog() const;
    size_t count() const { return m_textures.size(); }

    /// Images loaded from now on are held at half resolution, for very small screens.
    void setDownSampled(bool downSampled) { m_downSampled = downSampled; }

    /// Runs the callbacks of the loads that have ended. The director calls it every frame.
    void deliverLoaded();
    /// Waits for every load under way and runs its callback.
    void finishLoading();

private:
    struct Request {
        std::string path;
        Callback callback;
        std::future<Image> image;  ///< Valid once a worker has it.
    };

    TextureCache() = default;

    Ref<Texture> add(const std::string& path, Image image);
    void startWorkers();
    void deliverFirst();

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::deque<Request> m_requests;
    bool m_downSampled = false;
};

}  // namespace engine
