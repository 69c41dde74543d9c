/*
 * Turns a pixel rectangle of an image into texture coordinates and draws it, asking the image for
 * the texture each time instead of holding it. While the image loads in the background, the piece
 * hands itself to the image as the one waiting, and passes the end of the load on to the pictures
 * that registered with it.
 */
#include "ui/resources/PieceInfo.h"

#include "base/StringUtil.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/ImageInfo.h"
#include "ui/widgets/Picture.h"

#include <typeinfo>
#include <utility>

PieceInfo::PieceInfo(std::string id, ImageInfo& image, const Rect& pixels) : m_id(std::move(id)), m_image(&image)
{
    setRegion(pixels, image.getSize());
}

void PieceInfo::copyFrom(const PieceInfo& other)
{
    m_image = other.m_image;
    m_size = other.m_size;
    m_uv = other.m_uv;
    m_regionPending = false;
}

const std::string& PieceInfo::getImageId() const
{
    return m_image ? m_image->getId() : EMPTY_STRING;
}

engine::Texture* PieceInfo::getTexture()
{
    return m_image ? m_image->getTexture() : nullptr;
}

engine::Texture* PieceInfo::getTextureWhenTold()
{
    if (typeid(*this) == typeid(PieceInfo))
        return m_image ? m_image->getTexture(this) : nullptr;
    if (!tellsChanges())
        UiRenderer::getInstance().noteMissing();
    return getTexture();
}

bool PieceInfo::isComing() const
{
    return typeid(*this) == typeid(PieceInfo) && m_image && m_image->isLoadingInBackground();
}

void PieceInfo::awaitImage(Picture& picture)
{
    m_awaiting.emplace_back(&picture);
}

void PieceInfo::tellAwaiting()
{
    // The list is emptied before anyone is told, so a picture that asks again from its callback
    // joins a new list and does not disturb this loop.
    for (const WeakRef<Picture>& picture : std::exchange(m_awaiting, {})) {
        if (picture)
            picture->onImageLoadEnded(*this);
    }
}

void PieceInfo::render(Point topLeft, Size size, IStyle::RENDER_EFFECT effect, bool flipX, bool flipY)
{
    // A piece of a class of its own may change its picture, or let it go, without any window knowing, unless it tells.
    if (typeid(*this) != typeid(PieceInfo) && !tellsChanges())
        UiRenderer::getInstance().noteMissing();
    // Comes before the region is read, because an override may make its texture here and call
    // `setRegion`.
    engine::Texture* texture = getTexture();
    if (!texture)
        return;
    // A flipped axis starts at its far edge and runs backwards: x 0.25 with width 0.5 becomes x
    // 0.75 with width -0.5.
    const Rect uv{flipX ? m_uv.maxX() : m_uv.x, flipY ? m_uv.maxY() : m_uv.y, flipX ? -m_uv.width : m_uv.width,
                  flipY ? -m_uv.height : m_uv.height};
    UiRenderer::getInstance().drawQuad(*texture, makeRect(topLeft, size), uv, effect);
}

void PieceInfo::setRegion(const Rect& pixels, Size imageSize)
{
    m_regionPending = false;
    m_size = pixels.size();
    m_uv = {};
    // Without a usable image size the coordinates stay empty, which avoids a division by zero.
    if (imageSize.width > 0 && imageSize.height > 0)
        m_uv = {pixels.x / imageSize.width, pixels.y / imageSize.height, pixels.width / imageSize.width,
                pixels.height / imageSize.height};
}
