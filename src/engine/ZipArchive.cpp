/*
 * Keeps the zip open between reads, together with an index of its entries by name. Each lookup
 * goes through refresh(), which compares the file's version with the last one seen and rebuilds
 * both when it differs. read() then jumps to the position kept in the index instead of searching
 * the zip.
 */
#include "engine/ZipArchive.h"

#include <sys/stat.h>
#include <unzip.h>

#include <array>

namespace engine {
namespace {

/// Far above any content file: a damaged or hostile size must not decide how much memory is taken.
constexpr uint64_t kMaxEntryBytes = 64 << 20;

}  // namespace

ZipArchive::~ZipArchive()
{
    close();
}

bool ZipArchive::refresh()
{
    const auto version = versionOnDisk();
    // The version is recorded even when opening fails, so a file that is no zip is not tried again
    // until it changes. As it is taken before the opening, a file replaced in between is noticed
    // by the next call.
    if (std::exchange(m_version, version) != version) {
        close();
        m_zip = version ? unzOpen64(m_path.c_str()) : nullptr;
        if (m_zip && !readDirectory())
            close();
    }
    return m_zip != nullptr;
}

bool ZipArchive::contains(std::string_view name)
{
    return refresh() && m_entries.contains(name);
}

std::optional<std::string> ZipArchive::read(std::string_view name)
{
    if (!contains(name))
        return std::nullopt;
    // Looked up only after contains(), which may have rebuilt the index.
    const Entry& entry = m_entries.find(name)->second;
    const unz64_file_pos position{entry.directoryOffset, entry.number};
    if (entry.size > kMaxEntryBytes || unzGoToFilePos64(m_zip, &position) != UNZ_OK ||
        unzOpenCurrentFile(m_zip) != UNZ_OK)
        return std::nullopt;

    std::string bytes(entry.size, '\0');
    const int length = unzReadCurrentFile(m_zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    // Closing is what compares the checksum.
    if (unzCloseCurrentFile(m_zip) != UNZ_OK || length != static_cast<int>(bytes.size()))
        return std::nullopt;
    return bytes;
}

std::optional<ZipArchive::Version> ZipArchive::versionOnDisk() const
{
    struct stat status{};
    if (::stat(m_path.c_str(), &status) != 0)
        return std::nullopt;
    return Version{status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

bool ZipArchive::readDirectory()
{
    int status = unzGoToFirstFile(m_zip);
    for (; status == UNZ_OK; status = unzGoToNextFile(m_zip)) {
        // One byte is held back below, so that a name cut short still ends in a zero.
        std::array<char, 512> name{};
        unz_file_info64 info{};
        unz64_file_pos position{};
        if (unzGetCurrentFileInfo64(m_zip, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(m_zip, &position) != UNZ_OK)
            return false;
        // Leaves out folders and empty files. Of two entries with the same name the later one
        // wins.
        if (info.uncompressed_size > 0)
            m_entries[name.data()] = {position.pos_in_zip_directory, position.num_of_file, info.uncompressed_size};
    }
    return status == UNZ_END_OF_LIST_OF_FILE;
}

void ZipArchive::close()
{
    if (m_zip)
        unzClose(std::exchange(m_zip, nullptr));
    m_entries.clear();
}

}  // namespace engine
