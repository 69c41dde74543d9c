#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

/// One saved record: what `key` stands for is up to the feature that owns it.
struct StoredRecord {
    int64_t owner = 0;  ///< A player's id, or 0 for what belongs to the whole world.
    std::string key;
    std::string json;
};

/// The SQLite file that holds every player. What `save` has accepted survives the death of the process.
class Database {
public:
    /// Opens or creates the file and keeps other processes out of it; null, with the reason in `error`, on failure.
    [[nodiscard]] static std::unique_ptr<Database> open(const std::filesystem::path& file, std::string& error);

    [[nodiscard]] std::optional<std::vector<StoredRecord>> loadAll();

    /// Writes all of `records` in one transaction, or none of them.
    [[nodiscard]] bool save(std::span<const StoredRecord> records);

    /// Why the last call failed.
    [[nodiscard]] const std::string& lastError() const { return m_lastError; }

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    bool execute(const char* sql);
    bool insert(std::span<const StoredRecord> records);
    bool fail();

    std::unique_ptr<sqlite3, Closer> m_handle;
    std::string m_lastError;
};

}  // namespace server
