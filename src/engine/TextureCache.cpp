/*
 * Keeps one texture per path, and loads a missing one either at once or through a queue of
 * requests. Workers only read and decode, each with its own copy of the path; the map and the
 * queue are left to the thread that calls the methods. Only the front of the queue is delivered,
 * which keeps the callbacks in the order of the requests, and each delivery makes room for the
 * next request's worker.
 */
#include "engine/TextureCache.h"

#include "base/LogUtil.h"
#include "engine/Files.h"
#include "engine/Immortal.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kMaxWorkers = 2;

// Runs on workers too, so it must not touch the cache. A missing file and a corrupt one both end
// as an empty image.
Image readImage(const std::string& path)
{
    const auto bytes = Files::getInstance().read(path);
    return bytes ? Image::decode(*bytes).value_or(Image()) : Image();
}

}  // namespace

TextureCache& TextureCache::getInstance()
{
    static Immortal<TextureCache> instance = new TextureCache;
    return *instance;
}

Ref<Texture> TextureCache::load(std::string_view path)
{
    if (Ref<Texture> texture = find(path))
        return texture;
    const std::string key(path);
    return add(key, readImage(key));
}

void TextureCache::loadAsync(std::string_view path, Callback callback)
{
    m_requests.push_back({std::string(path), std::move(callback), {}});
    startWorkers();
}

Ref<Texture> TextureCache::find(std::string_view path) const
{
    const auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::remove(std::string_view path)
{
    if (const auto found = m_textures.find(path); found != m_textures.end())
        m_textures.erase(found);
}

void TextureCache::removeUnused()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::clear()
{
    // Dropping a request waits for its worker, as a future from std::async does when it is
    // destroyed.
    m_requests.clear();
    m_textures.clear();
}

void TextureCache::dumpToLog() const
{
    int64_t totalKilobytes = 0;
    for (const auto& [path, texture] : m_textures) {
        const int kilobytes = texture->width() * texture->height() * static_cast<int>(sizeof(Rgba8)) / 1024;
        totalKilobytes += kilobytes;
        LogUtil::debug("Texture %s: %d x %d, %d KB, %u holders", path, texture->width(), texture->height(), kilobytes,
                       texture->referenceCount() - 1);
    }
    LogUtil::debug("%d textures, %d KB", m_textures.size(), totalKilobytes);
}

void TextureCache::deliverLoaded()
{
    // Requests that the callbacks make wait for another frame: one that retries must not spin here.
    for (size_t left = m_requests.size(); left > 0 && !m_requests.empty(); --left) {
        // The front request has a worker already, so its future is valid. A finished one behind it
        // has to wait.
        if (m_requests.front().image.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            break;
        deliverFirst();
    }
}

void TextureCache::finishLoading()
{
    for (size_t left = m_requests.size(); left > 0 && !m_requests.empty(); --left)
        deliverFirst();
}

Ref<Texture> TextureCache::add(const std::string& path, Image image)
{
    if (image.empty()) {
        logUnusableFile("image", path);
        return nullptr;
    }
    auto texture = makeRef<Texture>(std::move(image), [path] { return readImage(path); });
    texture->setDownSampled(m_downSampled);
    m_textures.emplace(path, texture);
    return texture;
}

void TextureCache::startWorkers()
{
    // With five requests the first two are decoded; once the first is delivered, the third moves
    // up and gets its worker.
    for (size_t i = 0; i < std::min(kMaxWorkers, m_requests.size()); ++i) {
        if (Request& request = m_requests[i]; !request.image.valid())
            request.image = std::async(std::launch::async, readImage, request.path);
    }
}

void TextureCache::deliverFirst()
{
    // Taken off the queue before the callback runs, since that may add requests or clear them.
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    Image image = request.image.get();
    startWorkers();

    // load() or an earlier request may have added the path meanwhile; then that texture is shared
    // and this image dropped.
    Ref<Texture> texture = find(request.path);
    if (!texture)
        texture = add(request.path, std::move(image));
    if (request.callback)
        request.callback(texture);
}

}  // namespace engine
