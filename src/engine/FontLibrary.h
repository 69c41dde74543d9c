#pragma once

#include "engine/FontFace.h"
#include "engine/TextStyle.h"

#include <map>
#include <tuple>

namespace engine {

/// Finds the font file of a style, and keeps one face for each file, size and slant.
class FontLibrary {
public:
    /// Null for a size that makes no sense, and when not even the default font can be loaded.
    FontFace* faceFor(const TextStyle& style);

    uint64_t rasterizedGlyphCount() const;

private:
    std::unique_ptr<FontFace> open(const TextStyle& style);
    std::unique_ptr<FontFace> openFile(const std::string& name, const TextStyle& style);

    std::map<std::string, std::shared_ptr<const std::string>> m_files;  ///< Null for one that is missing or corrupt.
    std::map<std::tuple<std::string, float, bool, bool>, std::unique_ptr<FontFace>> m_faces;
};

}  // namespace engine
