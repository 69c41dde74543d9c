#include "base/FileUtil.h"

#include "base/StreamReader.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

constexpr mode_t kDirectoryMode = 0770;

FileUtil::ContentReader& contentReader()
{
    static FileUtil::ContentReader reader;
    return reader;
}

}  // namespace

namespace FileUtil {

bool staysInFolder(std::string_view path)
{
    using namespace std::string_view_literals;
    return !path.empty() && !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find_first_of("\\\0"sv) == std::string_view::npos;
}

ContentReader setContentReader(ContentReader reader)
{
    return std::exchange(contentReader(), std::move(reader));
}

std::optional<std::string> readFileIntoString(const std::string& path)
{
    std::string bytes = contentReader() ? contentReader()(path) : readDiskFile(path).value_or("");
    if (bytes.empty())
        return std::nullopt;
    return bytes;
}

std::unique_ptr<StreamReader> getFileData(const std::string& path)
{
    const auto bytes = readFileIntoString(path);
    if (!bytes)
        return nullptr;
    return std::make_unique<StreamReader>(std::vector<uint8_t>(bytes->begin(), bytes->end()));
}

std::optional<std::string> readDiskFile(const std::string& path)
{
    std::string bytes;
    if (!readDiskFileInPieces(path, [&](std::string_view piece) { bytes += piece; }))
        return std::nullopt;
    return bytes;
}

bool readDiskFileInPieces(const std::string& path, const std::function<void(std::string_view)>& consume)
{
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file)
        return false;

    std::array<char, 16 * 1024> buffer;
    while (const size_t size = std::fread(buffer.data(), 1, buffer.size(), file))
        consume({buffer.data(), size});
    const bool complete = !std::ferror(file);
    std::fclose(file);
    return complete;
}

bool makeDirectories(const std::string& path)
{
    if (path.empty() || path == "/")
        return false;

    std::filesystem::path partial;
    for (const auto& name : std::filesystem::path(path))
        mkdir((partial /= name).c_str(), kDirectoryMode);  // Only the outcome counts: most of them exist.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

}  // namespace FileUtil
