#pragma once

#include "engine/FontFace.h"
#include "engine/TextStyle.h"

#include <map>
#include <tuple>

namespace engine {

/// Finds the font file of a style, and keeps one face for each file, size and slant: styles that come to the same font
/// share its glyphs.
class FontLibrary {
public:
    /// Null for a size that makes no sense, and when not even the default font can be loaded.
    FontFace* faceFor(const TextStyle& style);

    uint64_t rasterizedGlyphCount() const;

private:
    FontFace* open(const TextStyle& style);
    FontFace* openFile(const std::string& name, const TextStyle& style);

    std::map<std::string, std::shared_ptr<FontFile>> m_files;  ///< Null for one that is missing or corrupt.
    std::map<std::tuple<const FontFile*, float, bool>, std::unique_ptr<FontFace>> m_sized;
    std::map<std::tuple<std::string, float, bool, bool>, FontFace*> m_faces;  ///< What each style came to.
};

}  // namespace engine
