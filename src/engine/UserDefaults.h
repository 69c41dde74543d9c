#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive the process, in one file. A getter gives its fallback for a key that is not set, or whose
/// value does not read as that type.
class UserDefaults {
public:
    static UserDefaults& getInstance();

    /// Takes the values of `path` in place of those held. Whoever starts the engine calls it; until then values live in
    /// memory only. A file that cannot be parsed is set aside as `path` + ".bad".
    void open(std::string path);

    bool getBool(std::string_view key, bool fallback = false) const;
    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int32_t value);
    void setString(std::string_view key, std::string_view value);

    /// Replaces the file atomically, when a value has changed. False, with a log line, when it cannot.
    bool flush();

private:
    UserDefaults() = default;

    bool parse(const std::string& text);

    std::string m_path;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_changed = false;
};

}  // namespace engine
