#pragma once

#include "desktop/overlay/Canvas.h"

#include <string>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace desktop {

/// A typeface at one size, for the host's own dialogs. One whose file is missing draws nothing.
class Font {
public:
    Font(const std::string& file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int widthOf(std::u32string_view text) const;
    /// How many characters from the beginning fit the width.
    size_t countFitting(std::u32string_view text, int width) const;
    /// Draws one line from `x`, its capitals centred on `middleY`.
    void draw(Canvas& canvas, int x, int middleY, std::u32string_view text, Rgb color) const;

private:
    int advanceOf(char32_t character) const;

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    int m_pixelSize;
};

}  // namespace desktop
