#pragma once

#include "server/store/Record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// The rules file: one JSON object with a section for each feature. Whatever is wrong with it is gathered while the
/// features read their sections, and keeps the server from starting.
class Rules {
public:
    /// `patch`, unless empty, is JSON laid over the file: objects merge, anything else replaces.
    [[nodiscard]] static std::optional<Rules> load(const std::filesystem::path& file, const std::string& patch,
                                                   std::string& error);

    /// The section as a record (see Record.h), or a list or map of records.
    template <class T>
    [[nodiscard]] T read(const std::string& section)
    {
        T value{};
        record::read(std::as_const(m_root)[section], value, section, m_problems);
        return value;
    }

    /// Notes `problem` unless `condition` holds: for what the types alone cannot say.
    void require(bool condition, const std::string& problem);

    const std::vector<std::string>& problems() const { return m_problems; }

private:
    Json::Value m_root;
    std::vector<std::string> m_problems;
};

}  // namespace server
