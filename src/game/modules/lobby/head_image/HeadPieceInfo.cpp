/*
 * Holds a photo's file path from the end of the download and makes the texture from it when
 * `getTexture` is first called, with the default piece standing in if that fails.
 */
#include "game/modules/lobby/head_image/HeadPieceInfo.h"

#include "base/LogUtil.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "game/utils/PieceInfoID.h"
#include "ui/resources/UiResMgr.h"

HeadPieceInfo::HeadPieceInfo(std::string id) : PieceInfo(std::move(id)) {}

HeadPieceInfo::~HeadPieceInfo()
{
    releaseTexture();
    notifyChanged();
}

void HeadPieceInfo::finishLoading(std::string path)
{
    // Comes before the new path is stored, because clearing also empties `m_path`.
    clear();
    m_path = std::move(path);
    m_state = LOADING_STATE::LOADED;
    // The size is unknown until the texture exists.
    setRegionPending(true);
    notifyChanged();
}

void HeadPieceInfo::reset()
{
    clear();
    notifyChanged();
}

void HeadPieceInfo::clear()
{
    releaseTexture();
    m_fallback = nullptr;
    m_state = LOADING_STATE::NONE;
    setRegionPending(false);
}

engine::Texture* HeadPieceInfo::getTexture()
{
    // Testing the fallback too keeps a failed file from being loaded again on each call.
    if (m_state == LOADING_STATE::LOADED && !m_texture && !m_fallback)
        createTexture();
    return m_fallback ? m_fallback->getTexture() : m_texture.get();
}

void HeadPieceInfo::createTexture()
{
    if (!m_path.empty()) {
        LogUtil::debug("create texture %s", m_path);
        m_texture = engine::TextureCache::getInstance().load(m_path);
    }
    if (m_texture) {
        setRegion(makeRect({}, m_texture->size()), m_texture->size());
    } else {
        m_fallback = UiResMgr::getInstance().findPieceInfo(PieceInfoID::DEFAULT_PIC_ID);
        copyFrom(*m_fallback);
    }
}

void HeadPieceInfo::releaseTexture()
{
    if (m_texture) {
        LogUtil::debug("free texture %s", m_path);
        // The cache is addressed by the path the texture was loaded with, so `m_path` may be
        // emptied only after this.
        engine::TextureCache::getInstance().remove(m_path);
        m_texture = nullptr;
    }
    m_path.clear();
}
