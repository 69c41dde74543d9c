/*
 * Loads an XML file together with the texture it describes, and reads rectangles from its
 * elements. load() hands out a sheet only once both the document and the texture are there.
 * readRect() therefore measures against the texture without testing for it.
 */
#include "engine/ImageSheet.h"

#include "base/Xml.h"
#include "engine/Files.h"
#include "engine/TextureCache.h"

namespace engine {

std::optional<ImageSheet> ImageSheet::load(std::string_view kind, std::string_view path, std::string_view rootName,
                                           std::string_view imagePath)
{
    ImageSheet sheet;
    sheet.m_document = Xml::parse(Files::getInstance().read(path).value_or(""));
    const std::string imageName = Xml::getString(sheet.root(), "image");
    if (!sheet.root() || sheet.root()->Value() != rootName || (imageName.empty() && imagePath.empty())) {
        logUnusableFile(kind, path);
        return std::nullopt;
    }

    // Without a slash rfind() gives npos, and npos + 1 is 0, so the folder is empty; "ui/a.xml"
    // gives "ui/".
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    sheet.m_texture = TextureCache::getInstance().load(imagePath.empty() ? folder + imageName : std::string(imagePath));
    if (!sheet.m_texture)
        return std::nullopt;
    return sheet;
}

const TiXmlElement* ImageSheet::root() const
{
    return Xml::child(m_document.get());
}

std::optional<Rect> ImageSheet::readRect(const TiXmlElement* element) const
{
    // A missing number becomes -1, which the check below refuses.
    const auto read = [element](const char* name) { return Xml::getFloat(element, name, -1); };
    const Rect rect{read("x"), read("y"), read("width"), read("height")};
    const Size limit = m_texture->size();
    if (rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.maxX() <= limit.width &&
        rect.maxY() <= limit.height)
        return rect;
    return std::nullopt;
}

}  // namespace engine
