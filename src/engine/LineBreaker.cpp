/*
 * Cuts text into lines whose widths come from the caller's advance function. breakLines() splits
 * at line feeds and lets firstLine() take one line after another off each paragraph. The lines are
 * views into the given text, which must outlive them.
 */
#include "engine/LineBreaker.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The first line of a paragraph, without the blanks at which it was wrapped.
TextLine firstLine(std::u32string_view paragraph, float wrapWidth, const AdvanceFunction& advance)
{
    TextLine wholeWords;
    float width = 0;
    char32_t previous = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t code = paragraph[i];
        // The line if it were cut before this character. With advances of 10 and a wrap width of
        // 35, "ab cd" passes the limit at c, and "ab" of width 20 is returned.
        const TextLine soFar{paragraph.substr(0, i), width};
        if (code == U' ' && previous != U' ')
            wholeWords = soFar;
        width += advance(previous, code);
        // The first character is taken even when it is too wide, so every cut shortens the
        // paragraph and breakLines() comes to an end.
        if (wrapWidth > 0 && width > wrapWidth && i > 0)
            return wholeWords.text.empty() ? soFar : wholeWords;
        previous = code;
    }
    return {paragraph, width};
}

}  // namespace

float TextLine::indent(TextAlign align, float boxWidth) const
{
    switch (align) {
    case TextAlign::Center: return std::floor((boxWidth - width) / 2);
    case TextAlign::Right: return std::floor(boxWidth - width);
    case TextAlign::Left: break;
    }
    return 0;
}

std::vector<TextLine> breakLines(std::u32string_view text, float wrapWidth, const AdvanceFunction& advance)
{
    std::vector<TextLine> lines;
    breakLines(text, wrapWidth, advance, lines);
    return lines;
}

void breakLines(std::u32string_view text, float wrapWidth, const AdvanceFunction& advance, std::vector<TextLine>& lines)
{
    lines.clear();
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        // Without another line feed substr() takes the rest, and start then passes the end. A
        // closing line feed leaves start at the size, which gives one more, empty line.
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            lines.push_back(firstLine(paragraph, wrapWidth, advance));
            const size_t nextWord = paragraph.find_first_not_of(U' ', lines.back().text.size());
            paragraph.remove_prefix(std::min(nextWord, paragraph.size()));
        } while (!paragraph.empty());
    }
}

float widestLine(const std::vector<TextLine>& lines)
{
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &TextLine::width).width;
}

}  // namespace engine
