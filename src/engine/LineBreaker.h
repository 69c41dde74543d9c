#pragma once

#include "engine/TextStyle.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string_view text;
    float width = 0;

    /// Where the line starts in a box of that width, in whole pixels.
    float indent(TextAlign align, float boxWidth) const;
};

/// How far the pen moves for `code` when it follows `previous`, which is 0 at the start of a line.
using AdvanceFunction = std::function<float(char32_t previous, char32_t code)>;

/// Cuts a text at its line feeds and, when `wrapWidth` is above 0, at the last blank that fits. A word that is too long
/// for a line of its own is cut between characters. An empty text has no lines.
std::vector<TextLine> breakLines(std::u32string_view text, float wrapWidth, const AdvanceFunction& advance);
/// The same into `lines`, which keeps its memory.
void breakLines(std::u32string_view text, float wrapWidth, const AdvanceFunction& advance,
                std::vector<TextLine>& lines);

float widestLine(const std::vector<TextLine>& lines);

}  // namespace engine
