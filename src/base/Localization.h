#pragma once

#include <map>
#include <string>
#include <string_view>

/// The translations of everything that the player reads, from one gettext catalogue. Source texts are English, and
/// a text without a translation is shown as it is. Read only once the game has started.
class Localization {
public:
    static Localization& getInstance();

    /// False when the content file is missing or is no catalogue; the caller reports it.
    [[nodiscard]] bool initialize(const std::string& path);
    /// Keeps the texts, since pointers to them may still be held.
    void terminate() {}

    /// Adds the entries of a little-endian ".mo" file; of two with one source the first stays. A catalogue that
    /// points outside itself adds nothing and gives false.
    [[nodiscard]] bool parseMsgCatalog(std::string_view data);

    /// The translation, valid as long as this object, or `text` itself.
    const char* translate(const char* text) const;

private:
    std::map<std::string, std::string, std::less<>> m_translations;
};

const char* locateGetTranslation(const char* text);
std::string locateGetTranslation(const std::string& text);
