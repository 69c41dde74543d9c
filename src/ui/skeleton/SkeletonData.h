#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <map>
#include <string>
#include <vector>

/// One picture of a clip's atlas.
struct TextureData {
    std::string name;
    engine::Vec2 anchor;  ///< The pivot, as a share of the size from the bottom left.
    engine::Size size;
};

/// An armature: its bones and the pictures that each can show.
struct SkeletonData {
    struct BONE_INFO_tag {
        std::vector<const TextureData*> displays;  ///< Null for a picture that the atlas lacks.
    };

    std::string name;
    std::map<std::string, BONE_INFO_tag> bones;
};

/// Where a bone is and how it looks, y up.
struct BonePose {
    engine::Vec2 position;
    engine::Vec2 scale{1, 1};
    engine::Vec2 skew;  ///< Radians.
    engine::Color color;
    engine::Color colorOffset = engine::kTransparent;
    int z = 0;
    const TextureData* display = nullptr;  ///< Null while the bone is hidden.

    engine::Affine transform() const;
};

/// The movements of an armature. Times are frames of 1/60 s.
struct AnimationData {
    struct FRAME_DATA_tag {
        BonePose pose;
        int start = 0;
    };

    /// The key frames of one bone.
    struct BONE_DATA_tag {
        std::vector<FRAME_DATA_tag> frames;

        /// Linear between two keys that show the same picture; the last key is held.
        BonePose poseAt(float frame) const;
    };

    struct MOVEMENT_DATA_tag {
        std::string name;
        int duration = 0;
        std::map<std::string, BONE_DATA_tag> tracks;  ///< By bone name.
    };

    /// Null when there is none of that name.
    const MOVEMENT_DATA_tag* findMovement(std::string_view movement) const;

    std::string name;
    std::vector<MOVEMENT_DATA_tag> movements;  ///< In file order.
};
