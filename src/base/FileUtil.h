#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class StreamReader;

/// Whole files: the game's content through the engine's search paths, and plain files on the disk.
namespace FileUtil {

/// Gives the bytes of the file at a relative or absolute path; empty when there is none.
using ContentReader = std::function<std::string(const std::string& path)>;

/// Whether a relative path, which may come from outside, cannot lead out of the folder that it is read in: it is not
/// absolute and holds no "..", backslash or NUL.
[[nodiscard]] bool staysInFolder(std::string_view path);

/// The engine installs its search paths here. Without a reader, content paths are plain paths on the disk. Gives the
/// reader that it replaces.
ContentReader setContentReader(ContentReader reader);

/// A content file; nothing when it is missing or empty.
std::optional<std::string> readFileIntoString(const std::string& path);
/// The same, as a reader that owns the bytes.
std::unique_ptr<StreamReader> getFileData(const std::string& path);

/// A file on the disk, which may be empty; nothing when it cannot be read.
std::optional<std::string> readDiskFile(const std::string& path);
/// Passes a file on the disk to `consume` without ever holding it whole. False when it cannot be read to its end.
bool readDiskFileInPieces(const std::string& path, const std::function<void(std::string_view)>& consume);
/// Creates a directory and its parents (mode 0770). True when it exists afterwards; false for "" and "/".
bool makeDirectories(const std::string& path);

}  // namespace FileUtil
