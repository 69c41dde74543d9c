#pragma once

#include "ui/skeleton/SkeletonData.h"

#include <set>

class TiXmlElement;

/// Parses clip files once and keeps their textures, armatures and animations. Names are global, and the first
/// definition of a name holds.
class SkeletonLibrary {
public:
    static SkeletonLibrary& getInstance();

    /// False, with a log line, only when the file is missing or empty; a file that does not parse adds nothing and
    /// counts as read. Records without a name are logged and skipped.
    [[nodiscard]] bool parseAnimationFile(const std::string& path);

    /// These give null for an unknown name.
    const SkeletonData* findSkeletonData(const std::string& name) const;
    const AnimationData* findAnimationData(const std::string& name) const;
    const TextureData* findTextureData(const std::string& name) const;

    /// No Skeleton may be alive.
    void removeAll() { *this = {}; }

private:
    SkeletonLibrary() = default;

    void decodeTextures(const TiXmlElement* atlas);
    void decodeSkeletons(const TiXmlElement* armatures);
    void decodeAnimations(const TiXmlElement* animations);

    std::set<std::string> m_parsedFiles;
    std::map<std::string, TextureData> m_textures;
    std::map<std::string, SkeletonData> m_skeletons;
    std::map<std::string, AnimationData> m_animations;
};
