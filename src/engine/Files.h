#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ZipArchive;

/// Reads whole files, from any thread. An absolute path is read as it is; a relative one is looked for in the mounted
/// package named by its first folder, then among the built-in assets.
class Files {
public:
    static Files& getInstance();

    /// The folder of the built-in assets. Whoever starts the engine sets it.
    void setAssetRoot(std::string folder);

    /// Lets "/any/theme02.zip" serve the paths that begin with "theme02/", which its entries carry too. It takes the
    /// place of an earlier package of that name, and the file may be replaced on disk at any time. False, with one log
    /// line, when it is missing or no zip.
    bool mountZip(const std::string& path);
    void unmountAll();

    /// Nothing, silently, for a file that is missing, unreadable or empty.
    [[nodiscard]] std::optional<std::string> read(std::string_view path);
    [[nodiscard]] bool exists(std::string_view path);
    /// Whether `path` is read from the built-in assets, which do not change while the game runs, unlike packages and
    /// absolute paths.
    [[nodiscard]] bool isBuiltIn(std::string_view path);

private:
    Files();
    ~Files();

    ZipArchive* packageFor(std::string_view path);
    std::string diskPath(std::string_view path) const;

    std::mutex m_mutex;
    std::string m_assetRoot;
    std::map<std::string, std::unique_ptr<ZipArchive>, std::less<>> m_packages;
};

/// Writes the one log line of a file that the engine cannot use. A relative path is reported as MissingContent.
void logUnusableFile(std::string_view kind, std::string_view path);

}  // namespace engine
