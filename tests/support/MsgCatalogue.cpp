/*
 * Builds the catalogue as three strings joined at the end: seven header words, two tables of
 * length and offset pairs, and the texts. Offsets count from the first byte of the catalogue.
 */
#include "support/MsgCatalogue.h"

#include <cstdint>

namespace {

void appendWord(std::string& out, uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((word >> (8 * i)) & 0xff));
}

}  // namespace

std::string msgCatalogue(const std::vector<std::pair<std::string_view, std::string_view>>& entries)
{
    constexpr uint32_t kHeaderSize = 28;
    const auto count = static_cast<uint32_t>(entries.size());
    const uint32_t sources = kHeaderSize;
    const uint32_t translations = sources + 8 * count;

    std::string header;
    for (const uint32_t word : {0x950412deu, 0u, count, sources, translations, 0u, 0u})
        appendWord(header, word);

    std::string tables;
    std::string texts;
    // The texts follow both tables. For the single entry Yes to Ja the tables lie at 28 and 36, so
    // Yes starts at 44 and Ja, after a zero byte, at 48.
    auto offset = static_cast<uint32_t>(translations + 8 * count);
    const auto add = [&](std::string_view text) {
        // The length leaves out the closing zero byte, and the offset is taken before the text is
        // appended.
        appendWord(tables, static_cast<uint32_t>(text.size()));
        appendWord(tables, offset + static_cast<uint32_t>(texts.size()));
        texts.append(text).push_back('\0');
    };
    for (const auto& entry : entries)
        add(entry.first);
    for (const auto& entry : entries)
        add(entry.second);
    return header + tables + texts;
}
