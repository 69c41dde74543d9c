/*
 * Reads XML lists into registries keyed by name and hands out plain pointers to what they own.
 * Styles refer to pieces and pieces to images, so lists are read from images up to styles and
 * cleared the other way round. Each record is first read into a fresh object, which then either
 * enters its registry or is copied into the object already there. Changes to lists also drop the
 * renderer's kept drawings, since those may show the old content.
 */
#include "ui/resources/UiResMgr.h"

#include "base/Assert.h"
#include "base/FileUtil.h"
#include "base/MissingContent.h"
#include "base/StringUtil.h"
#include "base/Xml.h"
#include "engine/Graphics.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/BitmapStyle.h"
#include "ui/resources/NineGridStyle.h"

#include <algorithm>

namespace {

// The registries compare with `std::less<>`, so a string view is looked up without building a
// string. The registry keeps ownership of what is returned.
template <class Registry>
auto* findIn(const Registry& registry, std::string_view name)
{
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second.get();
}

// `std::type_identity_t` leaves T to be deduced from `found` alone, so the null object may be of a
// derived class. An empty name and "null" are deliberate choices of nothing and are not reported.
template <class T>
T* orNullObject(T* found, std::type_identity_t<T>& nullObject, std::string_view kind, std::string_view name)
{
    if (!found && !name.empty() && name != UiResMgr::kNullName)
        MissingContent::report(kind, name);
    return found ? found : &nullObject;
}

// The registered object keeps its address when its name is defined again, so pointers held by
// pieces, styles and windows stay valid. The fresh object is dropped after the copy.
template <class Registry, class T>
void addOrUpdate(Registry& registry, std::unique_ptr<T> fresh)
{
    auto& registered = registry[fresh->getId()];
    if (registered)
        registered->copyFrom(*fresh);
    else
        registered = std::move(fresh);
}

}  // namespace

UiResMgr& UiResMgr::getInstance()
{
    static UiResMgr instance;
    return instance;
}

UiResMgr::UiResMgr()
{
    // Made first, so that at exit it outlives the textures and programs that are held here.
    engine::Graphics::getInstance();
}

UiResMgr::~UiResMgr() = default;

bool UiResMgr::initialize()
{
    return loadLists("ui/main_ui") && reloadShaders();
}

void UiResMgr::terminate()
{
    // Textures are freed while the images still exist, because `reset` also takes them out of the
    // texture cache by path. The registries then go from users to used: styles point to pieces,
    // and pieces to images.
    enumlateImageInfo(&ImageInfo::reset);
    UiRenderer::getInstance().invalidateRecords();
    m_programs.clear();
    m_styles.clear();
    m_pieces.clear();
    m_images.clear();
}

bool UiResMgr::loadLists(const std::string& folder)
{
    const auto path = [&folder](std::string_view name) { return StringUtil::getFileFullPath(folder, name); };
    // Pieces must come first: a nine grid style looks its piece up by name while it is read, and
    // is refused if that piece has no image.
    return loadImagePieceFromXml(path("ImagePieceList.xml")) && loadBitmapStyleFromXml(path("BitmapStyleList.xml")) &&
           loadNineGridStyleFromXml(path("NineGridStyleList.xml")) && loadColorStyleFromXml(path("ColorStyleList.xml"));
}

void UiResMgr::loadEachList(const std::string& folder)
{
    const auto path = [&folder](std::string_view name) { return StringUtil::getFileFullPath(folder, name); };
    loadImagePieceFromXml(path("ImagePieceList.xml"));
    loadBitmapStyleFromXml(path("BitmapStyleList.xml"));
    loadNineGridStyleFromXml(path("NineGridStyleList.xml"));
    loadColorStyleFromXml(path("ColorStyleList.xml"));
}

template <class Style>
bool UiResMgr::readStyles(const TiXmlElement* root, const char* elementName)
{
    // A style defined again changes in place, also where it has been drawn.
    UiRenderer::getInstance().invalidateRecords();
    for (const TiXmlElement* element : Xml::children(root, elementName)) {
        auto style = std::make_unique<Style>(Xml::getString(element, "id"));
        // A style that fails to read is dropped here, before the registry is touched, so an
        // earlier style of that id keeps its content.
        if (!style->getId().empty() && style->fromXml(*element))
            addOrUpdate(m_styles, std::move(style));
    }
    // Skipped records do not count as failure; only a document without a root does.
    return root != nullptr;
}

bool UiResMgr::loadImagePieceFromXml(const std::string& path)
{
    // File names in the list are relative to the folder that holds the list.
    return readImagesAndPieces(Xml::root(Xml::load(path)), StringUtil::getFileDir(path));
}

bool UiResMgr::loadBitmapStyleFromXml(const std::string& path)
{
    return readStyles<BitmapStyle>(Xml::root(Xml::load(path)), "BitmapStyle");
}

bool UiResMgr::loadNineGridStyleFromXml(const std::string& path)
{
    return readStyles<NineGridStyle>(Xml::root(Xml::load(path)), "NineGridStyle");
}

bool UiResMgr::loadColorStyleFromXml(const std::string& path)
{
    return readStyles<ColorStyle>(Xml::root(Xml::load(path)), "ColorStyle");
}

bool UiResMgr::parseImagePieceFromXml(std::string_view folder, const std::string& xml)
{
    return readImagesAndPieces(Xml::root(Xml::parse(xml)), folder);
}

bool UiResMgr::parseBitmapStyleFromXml(const std::string& xml)
{
    return readStyles<BitmapStyle>(Xml::root(Xml::parse(xml)), "BitmapStyle");
}

bool UiResMgr::parseNineGridStyleFromXml(const std::string& xml)
{
    return readStyles<NineGridStyle>(Xml::root(Xml::parse(xml)), "NineGridStyle");
}

bool UiResMgr::parseColorStyleFromXml(const std::string& xml)
{
    return readStyles<ColorStyle>(Xml::root(Xml::parse(xml)), "ColorStyle");
}

bool UiResMgr::readImagesAndPieces(const TiXmlElement* root, std::string_view folder)
{
    const TiXmlElement* images = Xml::child(root, "ImageList");
    const TiXmlElement* pieces = Xml::child(root, "PieceList");
    // Both sections must be there, even if one is empty. The test comes before any change, so a
    // list that fails it alters nothing.
    if (!images || !pieces)
        return false;
    UiRenderer::getInstance().invalidateRecords();

    // Images go in before pieces, because `readPiece` finds them in the registry. That registry
    // also holds the images of earlier lists, so a piece may name one of those.
    for (const TiXmlElement* element : Xml::children(images, "Image")) {
        auto image = std::make_unique<ImageInfo>();
        if (image->fromXml(*element, folder))
            addOrUpdate(m_images, std::move(image));
    }
    for (const TiXmlElement* element : Xml::children(pieces, "Piece"))
        readPiece(*element);
    return true;
}

void UiResMgr::readPiece(const TiXmlElement& element)
{
    constexpr std::array kRequired{"id", "image_id", "x", "y", "width", "height"};
    ImageInfo* image = findImageInfo(Xml::getString(&element, "image_id"));
    // Each attribute must be written out, a zero "x" or "y" too. A piece whose image is unknown is
    // skipped without a report.
    if (!image || !std::ranges::all_of(kRequired, [&](const char* name) { return Xml::has(&element, name); }))
        return;
    const auto number = [&](const char* name) { return Xml::getFloat(&element, name); };
    const Rect pixels{number("x"), number("y"), number("width"), number("height")};
    addOrUpdate(m_pieces, std::make_unique<PieceInfo>(Xml::getString(&element, "id"), *image, pixels));
}

PieceInfo* UiResMgr::findPieceInfo(std::string_view name)
{
    return orNullObject(findIn(m_pieces, name), m_nullPiece, "piece", name);
}

const IGraphicsStyle* UiResMgr::findGraphicsStyle(std::string_view name) const
{
    return orNullObject<const IGraphicsStyle>(findIn(m_styles, name), m_nullStyle, "style", name);
}

const ColorStyle* UiResMgr::findColorStyle(std::string_view name) const
{
    // All kinds of style share one registry. A name that belongs to another kind fails the cast,
    // and is then reported and answered with the null colour just like an unknown one.
    return orNullObject(dynamic_cast<const ColorStyle*>(findIn(m_styles, name)), m_nullColor, "colour style", name);
}

ImageInfo* UiResMgr::findImageInfo(std::string_view name) const
{
    return findIn(m_images, name);
}

engine::ShaderProgram* UiResMgr::findShaderProgram(std::string_view name) const
{
    return findIn(m_programs, name);
}

void UiResMgr::setImageLoadingType(std::string_view name, ImageInfo::LOADING_TYPE type) const
{
    if (ImageInfo* image = findImageInfo(name))
        image->setLoadingType(type);
}

void UiResMgr::enumlateImageInfo(const std::function<void(ImageInfo&)>& visit) const
{
    // The visitor must not remove the image it is given, since that would invalidate the iterator
    // of this loop.
    for (const auto& [id, image] : m_images)
        visit(*image);
}

bool UiResMgr::createShaderProgram(const std::string& name, const std::string& vertexFile,
                                   const std::string& fragmentFile)
{
    // Both files are read before the registry is touched, so an unreadable one leaves a program of
    // that name as it was.
    const auto vertexSource = FileUtil::readFileIntoString(vertexFile);
    const auto fragmentSource = FileUtil::readFileIntoString(fragmentFile);
    if (!vertexSource || !fragmentSource)
        return false;

    // An existing program is built again in the same object, which keeps pointers from
    // `findShaderProgram` valid.
    auto& program = m_programs[name];
    if (!program)
        program = std::make_unique<engine::ShaderProgram>();
    if (!program->build(name, *vertexSource, *fragmentSource,
                        {{"a_position", engine::kPositionSlot}, {"a_texCoord", engine::kTexCoordSlot}}))
        return false;
    // Uniform values belong to a single program, so the view size is set on each one after its
    // build.
    const Size view = engine::Graphics::getInstance().viewSize();
    program->setUniform("u_viewSize", Point{view.width, view.height});
    return true;
}

bool UiResMgr::reloadShaders()
{
    const auto create = [this](const std::string& name, const std::string& vertexName) {
        return createShaderProgram(name, "shaders/" + vertexName + ".vsh", "shaders/" + name + ".fsh");
    };
    // The first failure ends the chain. The four "ui_" programs share one vertex shader: "ui_tint"
    // is built from "shaders/ui.vsh" and "shaders/ui_tint.fsh". Each mask has a pair of its own.
    return GAME_ASSERT(create("ui_normal", "ui")) && GAME_ASSERT(create("ui_advance", "ui")) &&
           GAME_ASSERT(create("ui_tint", "ui")) && GAME_ASSERT(create("ui_color", "ui")) &&
           GAME_ASSERT(create("mask_circle", "mask_circle")) && GAME_ASSERT(create("mask_retangle", "mask_retangle"));
}
