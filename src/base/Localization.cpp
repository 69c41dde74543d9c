/*
 * Loads a gettext catalogue into a map from source text to translation and looks texts up in it.
 * Every read of the file goes through wordAt() or textAt(), which check bounds and give nothing
 * outside the data, so the parser has only to test their results. Loading must come before the
 * lookups that need it, as the map has no lock.
 */
#include "base/Localization.h"

#include "base/FileUtil.h"
#include "base/StringUtil.h"

#include <optional>

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint64_t kCountField = 8;
constexpr uint64_t kSourceTableField = 12;
constexpr uint64_t kTranslationTableField = 16;

std::optional<uint32_t> wordAt(std::string_view data, uint64_t offset)
{
    // The offsets are 64 bits wide but built from 32-bit words, so the sum cannot wrap round and
    // pass the check.
    if (offset + sizeof(uint32_t) > data.size())
        return std::nullopt;
    uint32_t word = 0;
    for (size_t i = 0; i < sizeof word; ++i)
        word |= uint32_t{asBytes(data)[offset + i]} << (8 * i);
    return word;
}

/// A table entry is a length and an offset. Reading to the first zero instead takes the first form of a plural.
std::optional<std::string_view> textAt(std::string_view data, uint64_t table, uint64_t index)
{
    // Each entry takes 8 bytes with the offset in its second half: for a table at 28, the offset
    // of entry 2 lies at 28 + 16 + 4 = 48.
    const auto offset = wordAt(data, table + index * 8 + 4);
    const size_t end = offset ? data.find('\0', *offset) : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    return data.substr(*offset, end - *offset);
}

}  // namespace

Localization& Localization::getInstance()
{
    static Localization instance;
    return instance;
}

bool Localization::initialize(const std::string& path)
{
    // A file that cannot be read counts as empty data, which fails at the first word.
    return parseMsgCatalog(FileUtil::readFileIntoString(path).value_or(""));
}

bool Localization::parseMsgCatalog(std::string_view data)
{
    const auto count = wordAt(data, kCountField);
    const auto sources = wordAt(data, kSourceTableField);
    const auto translations = wordAt(data, kTranslationTableField);
    if (wordAt(data, 0) != kMagic || !count || !sources || !translations)
        return false;

    // Entries gather here first, so a bad one halfway through leaves the live map untouched. The
    // merge moves whole nodes and skips sources already present, which keeps pointers handed out
    // earlier valid.
    decltype(m_translations) entries;
    for (uint32_t i = 0; i < *count; ++i) {
        const auto source = textAt(data, *sources, i);
        const auto translation = textAt(data, *translations, i);
        if (!source || !translation)
            return false;
        if (!source->empty())  // The empty source holds the catalogue's header.
            entries.emplace(*source, *translation);
    }
    m_translations.merge(entries);
    return true;
}

const char* Localization::translate(const char* text) const
{
    const auto found = m_translations.find(std::string_view(text));
    return found == m_translations.end() ? text : found->second.c_str();
}

const char* locateGetTranslation(const char* text)
{
    return Localization::getInstance().translate(text);
}

std::string locateGetTranslation(const std::string& text)
{
    return locateGetTranslation(text.c_str());
}
