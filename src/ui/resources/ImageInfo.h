#pragma once

#include "base/WeakRef.h"
#include "engine/Texture.h"
#include "ui/Geometry.h"

#include <string>
#include <vector>

class PieceInfo;
class TiXmlElement;

/// An image file of a piece list. It is loaded when it is first drawn, and again after it has been freed.
class ImageInfo final : public WeakReferable {
public:
    enum class LOADING_TYPE { SYNCHRONOUS, ASYNCHRONOUS };

    /// Reads an "Image" element of the list in `folder`; false without "id" or "file_name".
    bool fromXml(const TiXmlElement& element, std::string_view folder);
    /// Frees the texture, and takes over the other's file and size.
    void copyFrom(const ImageInfo& other);

    [[nodiscard]] const std::string& getId() const { return m_id; }
    [[nodiscard]] Size getSize() const { return m_size; }

    /// Marks the image as in use. Null when it cannot be loaded, and while it loads in the background: what is drawn
    /// without it then draws afresh until it has come, unless a piece that waits for it is given. That piece tells the
    /// pictures that await it when the load has ended, whether it gave the texture or not.
    engine::Texture* getTexture(PieceInfo* waiting = nullptr);
    /// Holds until a texture is next freed.
    void setLoadingType(LOADING_TYPE type) { m_loadingType = type; }

    /// From the first `getTexture` that starts the load until the load has ended.
    [[nodiscard]] bool isLoadingInBackground() const { return m_loading; }

    void setUsing(bool inUse) { m_inUse = inUse; }
    [[nodiscard]] bool isUsing() const { return m_inUse; }
    /// Frees the texture.
    void reset();

private:
    void startLoading();
    void onLoadingImageComplete(const engine::Ref<engine::Texture>& texture);
    void tellWaiting();

    std::string m_id;
    std::string m_path;
    Size m_size;
    engine::Ref<engine::Texture> m_texture;
    std::vector<WeakRef<PieceInfo>> m_waiting;  ///< Told when the load in the background ends.
    LOADING_TYPE m_loadingType = LOADING_TYPE::SYNCHRONOUS;
    bool m_loading = false;
    bool m_inUse = false;
};
