/*
 * Holds one patch list in memory, keyed by file id, and converts it from and to XML. Both the
 * server's text and the local file go through parsePatchFile, while saveToFile writes the entries
 * back.
 */
#include "game/loader/PatchFilesInfo.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/Xml.h"
#include "game/loader/IndexFile.h"
#include "game/loader/LoaderMgr.h"

bool PatchFilesInfo::parsePatchFile(const std::string& text)
{
    m_files.clear();
    const auto document = Xml::parse(text);
    for (const TiXmlElement* list : Xml::children(Xml::root(document), "PatchList")) {
        for (const TiXmlElement* patch : Xml::children(list, "Patch")) {
            if (!Xml::has(patch, "md5") || !Xml::has(patch, "file_id")) {
                LogUtil::debug("parse patch file failed");
                return false;
            }
            // The folder is an attribute of the enclosing list, so it is copied into each of that
            // list's patches.
            addFileInfo({.fileId = Xml::getString(patch, "file_id"),
                         .md5 = Xml::getString(patch, "md5"),
                         .redir = Xml::getString(list, "redir"),
                         .size = static_cast<uint32_t>(Xml::getInt64(patch, "size"))});
        }
    }
    return document != nullptr;
}

bool PatchFilesInfo::loadFromXmlFile(const std::string& path)
{
    // A file that cannot be read becomes empty text, so the earlier entries are cleared in that
    // case too.
    return parsePatchFile(FileUtil::readDiskFile(path).value_or(""));
}

bool PatchFilesInfo::saveToFile(const std::string& path) const
{
    IndexFile index("PatchList", "Patch");
    // The folder is not written, so entries read back from a saved list have an empty one.
    for (const auto& [fileId, info] : m_files)
        index.addRecord({{"md5", info.md5}, {"file_id", fileId}, {"size", std::to_string(info.size)}});
    return index.save(path);
}

void PatchFilesInfo::addFileInfo(FILE_INFO_tag info)
{
    // The key is copied first because the record that holds it is moved by the next call.
    const std::string fileId = info.fileId;
    m_files.insert_or_assign(fileId, std::move(info));
}

const PatchFilesInfo::FILE_INFO_tag& PatchFilesInfo::getFileInfo(const std::string& fileId) const
{
    // It is static so that the returned reference stays valid after the call.
    static const FILE_INFO_tag kUnlisted;
    const auto found = m_files.find(fileId);
    return found != m_files.end() ? found->second : kUnlisted;
}

std::optional<std::string> PatchFilesInfo::getFileUrl(const std::string& fileId) const
{
    if (!isFileExist(fileId))
        return std::nullopt;
    return LoaderMgr::getResourceUrl(getFileInfo(fileId).redir + "/" + fileId);
}
