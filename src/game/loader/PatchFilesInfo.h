#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// One patch list: the version tag, server folder and size of each downloadable file.
class PatchFilesInfo {
public:
    struct FILE_INFO_tag {
        std::string fileId;
        std::string md5;
        std::string redir;  ///< The file's folder on the resource server.
        uint32_t size = 0;
    };

    /// Replaces the content. On false the entries before the fault are kept.
    bool parsePatchFile(const std::string& text);
    bool loadFromXmlFile(const std::string& path);
    /// On false the older file is left as it was.
    bool saveToFile(const std::string& path) const;

    /// Adds an entry, or overwrites the one with its id.
    void addFileInfo(FILE_INFO_tag info);

    bool isEmpty() const { return m_files.empty(); }
    bool isFileExist(const std::string& fileId) const { return m_files.contains(fileId); }
    /// An empty record for an id that is not listed.
    const FILE_INFO_tag& getFileInfo(const std::string& fileId) const;
    const std::string& getFileMd5(const std::string& fileId) const { return getFileInfo(fileId).md5; }
    std::optional<std::string> getFileUrl(const std::string& fileId) const;

private:
    std::map<std::string, FILE_INFO_tag> m_files;
};
