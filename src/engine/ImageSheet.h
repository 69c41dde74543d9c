#pragma once

#include "engine/Texture.h"

#include <memory>
#include <optional>
#include <string_view>

class TiXmlDocument;
class TiXmlElement;

namespace engine {

/// What frame lists, bitmap fonts and particle files have in common: an XML file whose root names an image.
class ImageSheet {
public:
    /// The root element must be `rootName`; `imagePath`, when given, takes the place of the image that it names.
    /// Nothing, with one log line that calls the file a `kind`, when the file or its image cannot be loaded.
    [[nodiscard]] static std::optional<ImageSheet> load(std::string_view kind, std::string_view path,
                                                        std::string_view rootName, std::string_view imagePath = {});

    const TiXmlElement* root() const;
    const Ref<Texture>& texture() const { return m_texture; }

    /// An element's x, y, width and height; nothing when one is missing or they reach outside the image.
    std::optional<Rect> readRect(const TiXmlElement* element) const;

private:
    std::shared_ptr<const TiXmlDocument> m_document;
    Ref<Texture> m_texture;
};

}  // namespace engine
