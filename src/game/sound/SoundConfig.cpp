/*
 * Fills a table of sounds from a folder's XML file and answers lookups from it, passing on to the
 * parent table what it does not define.
 */
#include "game/sound/SoundConfig.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/Xml.h"

bool SoundConfig::readConfigFromFile(const std::string& folder)
{
    const auto text = FileUtil::readFileIntoString(folder + "/SoundConfig.xml");
    if (!text) {
        LogUtil::debug("load sound config file failed");
        return false;
    }
    const auto document = Xml::parse(*text);
    if (!document)
        return false;
    // A file without any "sound" element still counts as read and leaves the table as it was.
    for (const TiXmlElement* sound : Xml::children(Xml::root(document), "sound")) {
        const std::string type = Xml::getString(sound, "soundType");
        const std::string fileName = Xml::getString(sound, "fileName");
        if (type.empty())
            continue;
        // The first definition wins, also among duplicates within one file, so the folder whose
        // entries should prevail has to be read first.
        m_sounds.try_emplace(type, SoundInfo{.type = type,
                                             .file = fileName.empty() ? "" : folder + "/" + fileName,
                                             .themeId = m_themeId,
                                             .isBgm = Xml::getInt(sound, "isBgm") != 0,
                                             .loop = Xml::getInt(sound, "loop") != 0});
    }
    return true;
}

const SoundInfo* SoundConfig::getSoundInfo(std::string_view type) const
{
    // An entry with an empty file is found like any other, so a theme can silence a sound that its
    // parent defines.
    if (const auto found = m_sounds.find(type); found != m_sounds.end())
        return &found->second;
    return m_parent ? m_parent->getSoundInfo(type) : nullptr;
}
