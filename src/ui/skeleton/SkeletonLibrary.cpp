/*
 * Reads clip files into tables of textures, armatures and animations that refer to each other by
 * pointer. The order of decoding matters: an armature looks its pictures up among the textures,
 * and an animation looks up the armature of the same name to turn picture indices into those
 * pointers. What is not yet known at that moment stays null, since nothing is resolved again
 * later. Tables of earlier files are searched too.
 */
#include "ui/skeleton/SkeletonLibrary.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/Xml.h"

#include <algorithm>

namespace {

/// Keeps the sum of a track's durations far from overflow: over four hours.
constexpr int kMaxFrames = 1'000'000;

// The pointer stays good while entries are added, because std::map does not move its nodes.
template <class Data>
const Data* findIn(const std::map<std::string, Data>& table, const std::string& name)
{
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

int readDuration(const TiXmlElement* element)
{
    return std::clamp(Xml::getInt(element, "dr"), 0, kMaxFrames);
}

/// The file's y points down and its angles are clockwise degrees.
BonePose decodePose(const TiXmlElement* key, const SkeletonData::BONE_INFO_tag* bone)
{
    const auto number = [key](const char* name, float fallback = 0) { return Xml::getFloat(key, name, fallback); };
    const auto percent = [&](const char* name) { return number(name, 100) / 100; };
    // Full turns replace both skews. A twR of 1 gives -360 degrees on both axes, stored as -2 pi
    // and 2 pi: the key itself looks unturned, and the turn shows only in the blend with a
    // neighbouring key.
    const float turns = number("twR");
    const engine::Vec2 skew = turns != 0 ? engine::Vec2{-360, -360} * turns : engine::Vec2{number("kX"), number("kY")};
    // A negative index becomes a huge one here, so the bound check below hides the bone for it as
    // for one past the end.
    const auto display = static_cast<size_t>(Xml::getInt(key, "dI"));
    // Only the y skew changes sign. With kX and kY both 90 the pose gets (pi/2, -pi/2), which
    // transform() makes a quarter turn clockwise.
    return {.position = {number("x"), -number("y")},
            .scale = {number("cX", 1), number("cY", 1)},
            .skew = {engine::toRadians(skew.x), -engine::toRadians(skew.y)},
            .color = {percent("red"), percent("green"), percent("blue"), percent("alpha")},
            .colorOffset = {number("or"), number("og"), number("ob"), number("oa")},
            .z = Xml::getInt(key, "z"),
            .display = bone && display < bone->displays.size() ? bone->displays[display] : nullptr};
}

AnimationData::BONE_DATA_tag decodeTrack(const TiXmlElement* element, const SkeletonData::BONE_INFO_tag* bone)
{
    AnimationData::BONE_DATA_tag track;
    int start = 0;
    for (const TiXmlElement* key : Xml::children(element, "f")) {
        // A key starts where the durations before it end: durations of 5, 0 and 10 give starts of
        // 0, 5 and 5. The starts never fall, which the binary search in poseAt() needs.
        track.frames.push_back({decodePose(key, bone), start});
        start = std::min(start + readDuration(key), kMaxFrames);
    }
    return track;
}

AnimationData::MOVEMENT_DATA_tag decodeMovement(const TiXmlElement* element, const SkeletonData* armature)
{
    AnimationData::MOVEMENT_DATA_tag movement{Xml::getString(element, "name"), readDuration(element), {}};
    for (const TiXmlElement* track : Xml::children(element, "b")) {
        const std::string bone = Xml::getString(track, "name");
        // The first track of a bone wins. Without an armature the track keeps its movement, but
        // its poses have no picture.
        if (!bone.empty())
            movement.tracks.try_emplace(bone, decodeTrack(track, armature ? findIn(armature->bones, bone) : nullptr));
    }
    return movement;
}

}  // namespace

SkeletonLibrary& SkeletonLibrary::getInstance()
{
    static SkeletonLibrary library;
    return library;
}

bool SkeletonLibrary::parseAnimationFile(const std::string& path)
{
    if (m_parsedFiles.contains(path))
        return true;
    const auto text = FileUtil::readFileIntoString(path);
    if (!text) {
        LogUtil::error("load xml file failed %s", path);
        return false;
    }
    // A file that does not parse has no sections and adds nothing; the skeleton then finds no armature.
    const auto document = Xml::parse(*text);
    const TiXmlElement* root = Xml::root(document);
    decodeTextures(Xml::child(root, "TextureAtlas"));
    decodeSkeletons(Xml::child(root, "armatures"));
    decodeAnimations(Xml::child(root, "animations"));
    // Only a file that was read is remembered, so a failed load can be tried again.
    m_parsedFiles.insert(path);
    return true;
}

const SkeletonData* SkeletonLibrary::findSkeletonData(const std::string& name) const
{
    return findIn(m_skeletons, name);
}

const AnimationData* SkeletonLibrary::findAnimationData(const std::string& name) const
{
    return findIn(m_animations, name);
}

const TextureData* SkeletonLibrary::findTextureData(const std::string& name) const
{
    return findIn(m_textures, name);
}

void SkeletonLibrary::decodeTextures(const TiXmlElement* atlas)
{
    // A picture without a size gets a share of 0 instead of a division by zero.
    const auto share = [](float part, float whole) { return whole > 0 ? part / whole : 0; };
    for (const TiXmlElement* element : Xml::children(atlas, "SubTexture")) {
        const std::string name = Xml::getString(element, "name");
        if (name.empty()) {
            LogUtil::error("SkeletonLibrary::decodeTextures failed");
            continue;
        }
        const engine::Size size{Xml::getFloat(element, "width"), Xml::getFloat(element, "height")};
        // The file measures the pivot from the top: a pY of 30 in a height of 40 gives 1 - 0.75 =
        // 0.25 from the bottom.
        const engine::Vec2 anchor{share(Xml::getFloat(element, "pX"), size.width),
                                  1 - share(Xml::getFloat(element, "pY"), size.height)};
        m_textures.try_emplace(name, TextureData{name, anchor, size});
    }
}

void SkeletonLibrary::decodeSkeletons(const TiXmlElement* armatures)
{
    for (const TiXmlElement* element : Xml::children(armatures, "armature")) {
        const std::string name = Xml::getString(element, "name");
        if (name.empty()) {
            LogUtil::error("SkeletonLibrary::decodeSkeletons failed");
            continue;
        }
        SkeletonData armature{name, {}};
        for (const TiXmlElement* boneElement : Xml::children(element, "b")) {
            SkeletonData::BONE_INFO_tag bone;
            // A missing picture still takes its place as null, or the indices in the key frames
            // would point at the wrong pictures.
            for (const TiXmlElement* display : Xml::children(boneElement, "d"))
                bone.displays.push_back(findTextureData(Xml::getString(display, "name")));
            armature.bones.try_emplace(Xml::getString(boneElement, "name"), std::move(bone));
        }
        m_skeletons.try_emplace(name, std::move(armature));
    }
}

void SkeletonLibrary::decodeAnimations(const TiXmlElement* animations)
{
    for (const TiXmlElement* element : Xml::children(animations, "animation")) {
        const std::string name = Xml::getString(element, "name");
        // A repeated animation is turned away before its movements are decoded, and is logged,
        // whereas repeated textures and armatures are dropped silently.
        if (name.empty() || m_animations.contains(name)) {
            LogUtil::error("SkeletonLibrary::decodeAnimations failed");
            continue;
        }
        AnimationData animation{name, {}};
        for (const TiXmlElement* movement : Xml::children(element, "mov")) {
            if (Xml::has(movement, "name"))
                animation.movements.push_back(decodeMovement(movement, findSkeletonData(name)));
        }
        m_animations.emplace(name, std::move(animation));
    }
}
