/*
 * Holds every value as text in a sorted map, and the typed getters and setters convert on the way.
 * open() fills the map from a JSON object, the setters mark it as changed, and flush() writes the
 * whole map back. A change that is not flushed is lost with the process or at the next open().
 */
#include "engine/UserDefaults.h"

#include "base/AtomicFile.h"
#include "base/FileUtil.h"
#include "base/JsonValue.h"
#include "base/LogUtil.h"
#include "engine/Immortal.h"

#include <json/json.h>

#include <charconv>
#include <filesystem>

namespace engine {

UserDefaults& UserDefaults::getInstance()
{
    static Immortal<UserDefaults> instance = new UserDefaults;
    return *instance;
}

void UserDefaults::open(std::string path)
{
    m_path = std::move(path);
    m_values.clear();
    m_changed = false;

    std::error_code error;
    if (!std::filesystem::exists(m_path, error) || parse(FileUtil::readDiskFile(m_path).value_or("")))
        return;
    // Moved away, or the next flush() would write over it.
    std::filesystem::rename(m_path, m_path + ".bad", error);
    if (error) {
        LogUtil::error("Cannot read the settings %s nor set them aside; changes will not be saved", m_path);
        // Without a path flush() writes nothing, so the file that could not be read stays as it
        // is.
        m_path.clear();
    } else {
        LogUtil::error("Cannot read the settings %s; set them aside", m_path);
    }
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const
{
    const std::string text = getString(key);
    // Text that is neither word leaves the choice to the fallback: "yes" gives true when that is
    // true, and false otherwise.
    return text == "true" || (fallback && text != "false");
}

int32_t UserDefaults::getInt(std::string_view key, int32_t fallback) const
{
    const std::string text = getString(key);
    const char* const end = text.data() + text.size();
    int32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits: "12" gives 12, while "12x", " 12" and
    // "3000000000" give the fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

void UserDefaults::setBool(std::string_view key, bool value)
{
    setString(key, value ? "true" : "false");
}

void UserDefaults::setInt(std::string_view key, int32_t value)
{
    setString(key, std::to_string(value));
}

void UserDefaults::setString(std::string_view key, std::string_view value)
{
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    // A new key starts with empty text, so without isNew setting it to an empty value would not
    // count as a change.
    m_changed = m_changed || isNew || entry->second != value;
    entry->second = value;
}

bool UserDefaults::flush()
{
    if (!m_changed || m_path.empty())
        return true;

    Json::Value document(Json::objectValue);
    for (const auto& [key, value] : m_values)
        document[key] = value;
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;  // Otherwise bytes that are not UTF-8 would be replaced.
    if (!AtomicFile::write(m_path, Json::writeString(writer, document) + '\n', AtomicFile::kOwnerOnlyMode)) {
        LogUtil::error("Cannot write the settings %s", m_path);
        return false;
    }
    // Stays set after a failed write, so that the next flush() tries again.
    m_changed = false;
    return true;
}

bool UserDefaults::parse(const std::string& text)
{
    const JsonValue document = JsonValue::parse(text);
    for (const std::string& key : document.keys())
        m_values[key] = document[key].asString();
    return document.isObject();
}

}  // namespace engine
