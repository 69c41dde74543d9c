#pragma once

#include "ui/resources/ColorStyle.h"
#include "ui/resources/ImageInfo.h"
#include "ui/resources/PieceInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ShaderProgram;
}

/// The images, pieces, styles and shader programs, by name. They live until `terminate`. A list that defines a name
/// again changes the object in place, and so changes the windows that use it.
class UiResMgr {
public:
    /// The name of the piece and of the style that draw nothing, and of the colour white.
    static constexpr std::string_view kNullName = "null";
    static constexpr std::string_view SHADER_NORMAL = "ui_normal";
    static constexpr std::string_view SHADER_UI_ADVANCE = "ui_advance";

    static UiResMgr& getInstance();

    /// Loads the four lists of "ui/main_ui/" and the shaders.
    [[nodiscard]] bool initialize();
    void terminate();

    /// Loads the four lists of `folder`, pieces first, and stops with false at the first that fails.
    bool loadLists(const std::string& folder);
    /// Loads the four lists of `folder`, each on its own: a broken one costs only what it holds.
    void loadEachList(const std::string& folder);

    // False when the list is missing or malformed. A record that lacks something essential is skipped.
    bool loadImagePieceFromXml(const std::string& path);
    bool loadBitmapStyleFromXml(const std::string& path);
    bool loadNineGridStyleFromXml(const std::string& path);
    bool loadColorStyleFromXml(const std::string& path);
    bool parseImagePieceFromXml(std::string_view folder, const std::string& xml);
    bool parseBitmapStyleFromXml(const std::string& xml);
    bool parseNineGridStyleFromXml(const std::string& xml);
    bool parseColorStyleFromXml(const std::string& xml);

    // Never null: an empty or unknown name gives the "null" object, and an unknown one is reported as missing content.
    [[nodiscard]] PieceInfo* findPieceInfo(std::string_view name);
    [[nodiscard]] const IGraphicsStyle* findGraphicsStyle(std::string_view name) const;
    [[nodiscard]] const ColorStyle* findColorStyle(std::string_view name) const;
    // For content that may rightly be absent.
    [[nodiscard]] bool hasPieceInfo(std::string_view name) const { return m_pieces.contains(name); }
    [[nodiscard]] bool hasGraphicsStyle(std::string_view name) const { return m_styles.contains(name); }

    // Null for an unknown name.
    [[nodiscard]] ImageInfo* findImageInfo(std::string_view name) const;
    [[nodiscard]] engine::ShaderProgram* findShaderProgram(std::string_view name) const;

    void setImageLoadingType(std::string_view name, ImageInfo::LOADING_TYPE type) const;
    /// Visits every image in the order of the ids.
    void enumlateImageInfo(const std::function<void(ImageInfo&)>& visit) const;

    /// Builds, or rebuilds in place, a program with "a_position" and "a_texCoord"; "u_viewSize" is set for it. Programs
    /// outlive a lost GL context by themselves.
    bool createShaderProgram(const std::string& name, const std::string& vertexFile, const std::string& fragmentFile);
    bool reloadShaders();

private:
    template <class T>
    using Registry = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    UiResMgr();
    ~UiResMgr();

    bool readImagesAndPieces(const TiXmlElement* root, std::string_view folder);
    void readPiece(const TiXmlElement& element);
    template <class Style>
    bool readStyles(const TiXmlElement* root, const char* elementName);

    Registry<ImageInfo> m_images;
    Registry<PieceInfo> m_pieces;
    Registry<IGraphicsStyle> m_styles;
    Registry<engine::ShaderProgram> m_programs;

    PieceInfo m_nullPiece{std::string(kNullName)};
    NoneStyle m_nullStyle{std::string(kNullName)};
    ColorStyle m_nullColor{std::string(kNullName)};
};
