#include "base/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

bool AtomicFile::write(const std::string& path, std::string_view bytes, unsigned mode)
{
    AtomicFile file(path, mode);
    return file.append(bytes) && file.commit();
}

AtomicFile::AtomicFile(std::string path, unsigned mode) : m_path(std::move(path)), m_temporaryPath(m_path + ".part")
{
    // A fixed name, so that what a killed process left behind goes with the next attempt.
    unlink(m_temporaryPath.c_str());
    m_descriptor = open(m_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::append(std::string_view bytes)
{
    while (isOpen() && !bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            discard();
    }
    return isOpen();
}

bool AtomicFile::commit()
{
    // Without the sync, a power cut could leave the new name on a file whose bytes never reached the disk.
    if (!isOpen() || fdatasync(m_descriptor) != 0 || std::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0) {
        discard();
        return false;
    }
    close(std::exchange(m_descriptor, -1));
    return true;
}

void AtomicFile::discard()
{
    if (!isOpen())
        return;
    close(std::exchange(m_descriptor, -1));
    unlink(m_temporaryPath.c_str());
}
