#pragma once

#include <string>
#include <string_view>

/// Writes a file so that, whatever happens, it is wholly the old or wholly the new one.
///
/// The bytes go to a temporary file beside the target. `commit` moves it into place; without a commit it is removed.
/// The directory must exist.
class AtomicFile {
public:
    static constexpr unsigned kDefaultMode = 0660;
    static constexpr unsigned kOwnerOnlyMode = 0600;

    /// Replaces the file with `bytes` in one go.
    [[nodiscard]] static bool write(const std::string& path, std::string_view bytes, unsigned mode = kDefaultMode);

    explicit AtomicFile(std::string path, unsigned mode = kDefaultMode);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// False when the temporary file could not be made, after a failed `append` and after `commit`.
    bool isOpen() const { return m_descriptor >= 0; }
    [[nodiscard]] bool append(std::string_view bytes);
    [[nodiscard]] bool commit();

private:
    void discard();

    std::string m_path;
    std::string m_temporaryPath;
    int m_descriptor = -1;
};
