#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

/// Reads entries of a zip file on the disk, and notices when the file has been replaced. For one thread at a time.
class ZipArchive {
public:
    explicit ZipArchive(std::string path) : m_path(std::move(path)) {}
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    /// Opens the file, unless the same one is open already. False when it is missing or no zip.
    [[nodiscard]] bool refresh();

    /// Whether there is such an entry, and it is not empty.
    bool contains(std::string_view name);
    /// Nothing for an entry that is missing, empty or damaged.
    std::optional<std::string> read(std::string_view name);

private:
    struct Entry {
        uint64_t directoryOffset;
        uint64_t number;
        uint64_t size;
    };
    /// Inode, size, and the seconds and nanoseconds of the last change.
    using Version = std::tuple<uint64_t, int64_t, int64_t, int64_t>;

    std::optional<Version> versionOnDisk() const;
    bool readDirectory();
    void close();

    std::string m_path;
    std::optional<Version> m_version;
    void* m_zip = nullptr;
    std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace engine
