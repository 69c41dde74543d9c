#pragma once

#include "base/IEventDispatcher.h"
#include "ui/Geometry.h"
#include "ui/resources/IStyle.h"

#include <string>
#include <vector>

namespace engine {
class Texture;
}
class ImageInfo;
class Picture;

/// Raised by a piece that tells of its changes.
struct PieceInfoEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(PIECE_CHANGED);  ///< What it draws may be other now: its picture has come or gone, or the piece is ending.
};

/// A named rectangle of an image. One without an image, such as the piece "null", draws nothing. A piece with a
/// texture of its own overrides `getTexture` and calls `setRegion`; one that makes that texture only when it is asked
/// for it says so with `setRegionPending`, and its size is then never read before the texture has been made.
class PieceInfo : public IEventDispatcher {
public:
    explicit PieceInfo(std::string id) : m_id(std::move(id)) {}
    /// `pixels` are measured from the image's top left. The image is not owned.
    PieceInfo(std::string id, ImageInfo& image, const Rect& pixels);

    /// Takes over the other's image and rectangle, and keeps its own id.
    void copyFrom(const PieceInfo& other);

    [[nodiscard]] const std::string& getId() const { return m_id; }
    [[nodiscard]] ImageInfo* getImageInfo() const { return m_image; }
    /// Empty without an image.
    [[nodiscard]] const std::string& getImageId() const;
    /// The size of what it draws, whose texture it may have to make first.
    [[nodiscard]] Size getSize()
    {
        settleRegion();
        return m_size;
    }
    /// The texture coordinates, from the top left.
    [[nodiscard]] const Rect& getUvRect()
    {
        settleRegion();
        return m_uv;
    }

    /// Loads the image when need be; null while there is nothing to draw.
    virtual engine::Texture* getTexture();
    /// Whether it raises PIECE_CHANGED whenever what it draws changes, and when it ends. A piece of a class of its own
    /// that does not may change its picture, or let it go, without any window knowing.
    [[nodiscard]] virtual bool tellsChanges() const { return false; }
    /// As `getTexture`, for a window that draws again when the piece raises PIECE_CHANGED, or, while its image loads
    /// in the background (`isComing`), when the load has ended (`awaitImage`). Drawing a piece of a class of its own
    /// that does not tell of its changes draws afresh in every frame, as `render` does.
    engine::Texture* getTextureWhenTold();
    /// Whether its texture is still to come from an image loading in the background, which the piece will tell of.
    [[nodiscard]] bool isComing() const;
    /// While it `isComing`: the picture is told once, when the load has ended, whether it gave the texture or not, and
    /// waits again by asking again. A picture that goes meanwhile leaves nothing to undo.
    void awaitImage(Picture& picture);
    /// In design coordinates.
    virtual void render(Point topLeft, Size size, IStyle::RENDER_EFFECT effect = IStyle::RENDER_EFFECT::NONE,
                        bool flipX = false, bool flipY = false);

protected:
    /// For a piece that tells of its changes.
    void notifyChanged() { dispatchEvent(PieceInfoEvent(PieceInfoEvent::PIECE_CHANGED)); }
    /// Ends a pending region.
    void setRegion(const Rect& pixels, Size imageSize);
    /// Whether the rectangle is to come from the texture that `getTexture` makes when next asked, as that of a
    /// downloaded picture does. A window that sizes itself from the piece before drawing it would otherwise be drawn
    /// at the old size in the frame that makes the texture.
    void setRegionPending(bool pending) { m_regionPending = pending; }

private:
    friend class ImageInfo;
    /// Tells those that await its image that the load has ended, and lets them go.
    void tellAwaiting();

    void settleRegion()
    {
        if (m_regionPending) [[unlikely]]
            getTexture();
    }

    std::string m_id;
    ImageInfo* m_image = nullptr;
    Size m_size;
    Rect m_uv;
    bool m_regionPending = false;
    /// Each told once, and let go all together: many pictures may share one piece.
    std::vector<WeakRef<Picture>> m_awaiting;
};
