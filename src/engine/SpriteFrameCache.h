#pragma once

#include "engine/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The frames of all loaded frame lists, by name. Names are global, and the first list to define one keeps it.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    /// Adds the frames of a list, on the image that it names or on `imagePath`. Costs a look-up when the list is there
    /// already. False, with one log line, when the list or its image is missing or malformed.
    bool addList(std::string_view listPath, std::string_view imagePath = {});
    /// Forgets a list's frames; those who hold one keep it.
    void removeList(std::string_view listPath);
    void clear();

    /// Null for an unknown name.
    Ref<SpriteFrame> find(std::string_view name) const;

private:
    using Frames = std::map<std::string, Ref<SpriteFrame>, std::less<>>;

    SpriteFrameCache() = default;

    std::map<std::string, Frames, std::less<>> m_lists;
    Frames m_frames;
};

}  // namespace engine
