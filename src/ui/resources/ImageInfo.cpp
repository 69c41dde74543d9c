#include "ui/resources/ImageInfo.h"

#include "base/LogUtil.h"
#include "base/MissingContent.h"
#include "base/StringUtil.h"
#include "base/Xml.h"
#include "engine/TextureCache.h"
#include "ui/render/FrameWatching.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/PieceInfo.h"

#include <algorithm>

bool ImageInfo::fromXml(const TiXmlElement& element, std::string_view folder)
{
    if (!Xml::has(&element, "id") || !Xml::has(&element, "file_name"))
        return false;
    m_id = Xml::getString(&element, "id");
    m_path = StringUtil::getFileFullPath(folder, Xml::getString(&element, "file_name"));
    m_size = {Xml::getFloat(&element, "width"), Xml::getFloat(&element, "height")};
    return true;
}

void ImageInfo::copyFrom(const ImageInfo& other)
{
    reset();
    m_path = other.m_path;
    m_size = other.m_size;
}

engine::Texture* ImageInfo::getTexture(PieceInfo* waiting)
{
    if (!m_texture && m_loadingType == LOADING_TYPE::ASYNCHRONOUS) {
        startLoading();
        // What draws without it now must draw again when it has come: told, or in every frame until then.
        if (!waiting)
            UiRenderer::getInstance().noteMissing();
        else if (std::ranges::none_of(m_waiting, [waiting](const auto& piece) { return piece == waiting; }))
            m_waiting.emplace_back(waiting);
        return nullptr;
    }
    if (!m_texture)
        onLoadingImageComplete(engine::TextureCache::getInstance().load(m_path));
    if (!m_texture)
        UiRenderer::getInstance().noteMissing();
    // A frame drawn again to compare with keeps no image from being freed.
    if (!kWatchingFrames || !UiRenderer::getInstance().isDrawingAfresh())
        m_inUse = true;
    return m_texture.get();
}

void ImageInfo::startLoading()
{
    if (std::exchange(m_loading, true))
        return;
    engine::TextureCache::getInstance().loadAsync(m_path, [self = WeakRef(this), path = m_path](const auto& texture) {
        if (!self)
            return;
        self->m_loading = false;
        // A list may have given the image another file meanwhile.
        if (self->m_path == path)
            self->onLoadingImageComplete(texture);
        // Then those waiting ask again, and start loading the new file.
        self->tellWaiting();
    });
}

void ImageInfo::tellWaiting()
{
    for (const WeakRef<PieceInfo>& piece : std::exchange(m_waiting, {})) {
        if (piece)
            piece->tellAwaiting();
    }
}

void ImageInfo::onLoadingImageComplete(const engine::Ref<engine::Texture>& texture)
{
    m_texture = texture;
    if (!m_texture)
        MissingContent::report("image", m_path);
}

void ImageInfo::reset()
{
    m_inUse = false;
    if (!m_texture)
        return;
    m_texture.reset();
    // Kept drawings may still name the texture.
    UiRenderer::getInstance().invalidateRecords();
    engine::TextureCache::getInstance().remove(m_path);
    LogUtil::debug("free the texture %s", m_path);
    m_loadingType = LOADING_TYPE::SYNCHRONOUS;
}
