/*
 * Serves whole files through one shared object, which also registers itself as the reader behind
 * FileUtil. read() and exists() first ask packageFor() for a mounted archive that holds the path,
 * and otherwise turn to the path from diskPath(). One mutex guards the asset root and the
 * packages; packageFor() and diskPath() do not lock, so their callers must hold it.
 */
#include "engine/Files.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/MissingContent.h"
#include "base/StringUtil.h"
#include "engine/Immortal.h"
#include "engine/ZipArchive.h"

#include <filesystem>

namespace engine {
namespace {

bool isAbsolute(std::string_view path)
{
    return path.starts_with('/');
}

}  // namespace

Files::Files()
{
    FileUtil::setContentReader([this](const std::string& path) { return read(path).value_or(""); });
}

Files::~Files() = default;

Files& Files::getInstance()
{
    static Immortal<Files> instance = new Files;
    return *instance;
}

void Files::setAssetRoot(std::string folder)
{
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    const std::lock_guard lock(m_mutex);
    m_assetRoot = std::move(folder);
}

bool Files::mountZip(const std::string& path)
{
    // The archive is opened before the lock is taken, so that other threads need not wait for it,
    // and a bad zip leaves an earlier package of that name mounted.
    auto archive = std::make_unique<ZipArchive>(path);
    if (!archive->refresh()) {
        logUnusableFile("package", path);
        return false;
    }
    const std::lock_guard lock(m_mutex);
    m_packages[StringUtil::getFileNameWithoutExt(path)] = std::move(archive);
    return true;
}

void Files::unmountAll()
{
    const std::lock_guard lock(m_mutex);
    m_packages.clear();
}

std::optional<std::string> Files::read(std::string_view path)
{
    std::unique_lock lock(m_mutex);
    // The lock stays held while the archive is read, or unmountAll() could destroy it meanwhile. A
    // disk read needs only the finished path, so it runs unlocked.
    if (ZipArchive* package = packageFor(path))
        return package->read(path);
    const std::string onDisk = diskPath(path);
    lock.unlock();

    auto bytes = FileUtil::readDiskFile(onDisk);
    if (bytes && bytes->empty())
        return std::nullopt;
    return bytes;
}

bool Files::exists(std::string_view path)
{
    const std::lock_guard lock(m_mutex);
    if (packageFor(path))
        return true;
    std::error_code error;
    // On failure file_size() returns the largest value, which is above 0, so the error has to be
    // checked too.
    return std::filesystem::file_size(diskPath(path), error) > 0 && !error;
}

bool Files::isBuiltIn(std::string_view path)
{
    const std::lock_guard lock(m_mutex);
    return !isAbsolute(path) && !packageFor(path);
}

ZipArchive* Files::packageFor(std::string_view path)
{
    // For "theme02/a.png" the key is "theme02". An absolute path gives an empty key, and a path
    // without a slash is its own key.
    const auto package = m_packages.find(path.substr(0, path.find('/')));
    return package != m_packages.end() && package->second->contains(path) ? package->second.get() : nullptr;
}

std::string Files::diskPath(std::string_view path) const
{
    return isAbsolute(path) ? std::string(path) : m_assetRoot + std::string(path);
}

void logUnusableFile(std::string_view kind, std::string_view path)
{
    if (isAbsolute(path))
        LogUtil::error("Cannot load the %s %s", kind, path);
    else
        MissingContent::report(kind, path);
}

}  // namespace engine
