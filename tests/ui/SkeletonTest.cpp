/*
 * Plays a small clip with one bone and checks its poses, events, log lines and cached frames. The
 * fixture writes a sheet picture, its frame list and the clip under one stem, and a skeleton is
 * initialised from the path of the clip. Poses are read from the sprite of the visible bone,
 * events from the list that the callback fills. The frame cache and the skeleton library are
 * singletons, so what one skeleton leaves in them is there for the next.
 */
#include "ui/skeleton/Skeleton.h"

#include "engine/SpriteFrameCache.h"
#include "support/Pixels.h"
#include "support/RecordingHost.h"
#include "ui/skeleton/SkeletonLibrary.h"

#include <gmock/gmock.h>

#include <fstream>

using engine::makeRef;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The keys of "hand" in "play" begin at frames 0, 10, 20 and 25. The second changes place, width
// and alpha, the third the picture, and the last shows none. The nameless picture, the bone that
// the armature lacks and the bone without keys must not keep the clip from loading.
constexpr std::string_view kWave = R"(<clip>
  <TextureAtlas>
    <SubTexture name="open" width="4" height="4" pX="1" pY="1"/><SubTexture name="fist" width="0"/><SubTexture/>
  </TextureAtlas>
  <armatures><armature name="wave"><b name="hand"><d name="open"/><d name="fist"/></b></armature></armatures>
  <animations><animation name="wave">
    <mov name="play" dr="30">
      <b name="hand"><f dr="10"/><f x="100" y="40" cX="3" alpha="0" dr="10"/><f x="500" dI="1" dr="5"/><f dI="-1"/></b>
      <b name="no such bone"><f dr="30"/></b><b name="no keys"/>
    </mov>
    <mov name="turn" dr="6"><b name="hand"><f kX="90" kY="90" dr="6"/></b></mov>
  </animation></animations>
</clip>)";

class SkeletonTest : public testing::Test {
protected:
    std::string write(const std::string& name, std::string_view xml)
    {
        const std::string stem = m_host.dataDirectory() / name;
        // The sheet is 8 by 4 and the two frames are its halves, so a frame whose rectangle starts
        // at x 4 is the fist.
        savePng(filledImage(8, 4, {255, 0, 0, 255}), stem + ".png");
        std::ofstream(stem + ".xml") << xml;
        std::ofstream(stem + ".plist") << R"(<frames><frame name="open.png" x="0" y="0" width="4" height="4"/>
                                             <frame name="fist.png" x="4" y="0" width="4" height="4"/></frames>)";
        return stem + ".xml";
    }

    engine::Ref<Skeleton> wave()
    {
        auto skeleton = makeRef<Skeleton>();
        EXPECT_TRUE(skeleton->initialize(write("wave", kWave)));
        skeleton->setupCallback([this](std::string_view event) { m_events.push_back(event); });
        return skeleton;
    }

    // Gives the first visible child, or null when none is; the unchecked cast relies on the
    // children being sprites.
    static const engine::Sprite* shownBone(const Skeleton& skeleton)
    {
        const auto shown =
            std::ranges::find_if(skeleton.children(), [](const auto& bone) { return bone->isVisible(); });
        return shown == skeleton.children().end() ? nullptr : static_cast<const engine::Sprite*>(shown->get());
    }

    RecordingHost m_host;
    std::vector<std::string_view> m_events;
};

TEST_F(SkeletonTest, BonesMoveLinearlyBetweenKeysOfOnePicture)
{
    const auto skeleton = wave();
    // The clip puts the pivot 1 from the left and 1 from the top. With y up, in a picture 4 high,
    // that is a y of 4 - 1 = 3.
    const engine::Vec2 pivot{1, 3};
    // Half way from the first key to the second: x is 50, y is -20 because the clip's y points
    // down, the width scale is 2, between 1 and 3, and the opacity is 127.5 cut to 127.
    skeleton->gotoFrame(5);
    const engine::Sprite* hand = shownBone(*skeleton);
    ASSERT_TRUE(hand);
    EXPECT_NEAR(hand->toParent().apply(pivot).x, 50, 0.1);
    EXPECT_NEAR(hand->toParent().apply(pivot).y, -20, 0.1);
    EXPECT_NEAR(hand->toParent().a, 2, 0.01);
    EXPECT_EQ(hand->opacity(), 127);

    // Moving on towards the 500 of the third key would give 300 here.
    skeleton->gotoFrame(15);
    EXPECT_NEAR(hand->toParent().apply(pivot).x, 100, 0.1) << "the next key shows another picture";
    skeleton->gotoFrame(20);
    EXPECT_EQ(hand->frame()->rect().x, 4);
    skeleton->gotoFrame(25);
    EXPECT_FALSE(shownBone(*skeleton));

    skeleton->gotoAndStop(0, "turn");
    EXPECT_NEAR(shownBone(*skeleton)->toParent().apply(pivot + engine::Vec2{1, 0}).y, -1, 1e-4) << "clockwise";
    EXPECT_THAT(m_events, ElementsAre());
}

TEST_F(SkeletonTest, ReportsItsLoopsAndIsNotRestartedByPlayingItAgain)
{
    const auto skeleton = wave();
    // Index 99 lies past the two movements, yet this starts "play" with two loops. The calls below
    // ask for five and change nothing while it runs, so 1.2 seconds hold one completed loop and
    // then the stop.
    skeleton->play(99, 2);
    for (int i = 0; i < 4; ++i) {
        skeleton->play("play", 5);
        skeleton->update(0.3f);
    }
    EXPECT_THAT(m_events, ElementsAre(Skeleton::EVENT_START, Skeleton::EVENT_LOOP_COMPLETE, Skeleton::EVENT_STOPPED));

    skeleton->play(1, -1);
    skeleton->update(10);
    EXPECT_TRUE(skeleton->isPlaying());
    skeleton->play("unknown", 1);
    EXPECT_FALSE(skeleton->isPlaying());
    EXPECT_FALSE(shownBone(*skeleton));
    // One event has joined the earlier three: the many loops of the endless run are not reported,
    // nor is the halt by an unknown name.
    EXPECT_EQ(m_events.size(), 4u);
}

TEST_F(SkeletonTest, TheFramesGoWithTheirLastUser)
{
    auto first = wave();
    auto second = wave();
    first = nullptr;
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance().find("open.png"));
    second = nullptr;
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance().find("open.png"));
}

TEST_F(SkeletonTest, BadFilesAreRefusedAndOnlyAnUnreadableOneIsLoggedAsSuch)
{
    struct Bad {
        std::string_view xml;
        bool read;
        std::string_view logged;
    };
    const Bad files[] = {
        {"", false, "load xml file failed"},
        {"<clip><armatures>", true, ""},
        {"<clip/>", true, ""},
        {"<c><armatures><armature/></armatures></c>", true, "SkeletonLibrary::decodeSkeletons failed"}};
    for (size_t i = 0; i < std::size(files); ++i) {
        const auto& [xml, read, logged] = files[i];
        const std::string path = write("bad" + std::to_string(i), xml);
        // The log grows from row to row, so the lines added by this one call are cut out and
        // compared.
        const size_t linesBefore = m_host.logLines().size();
        EXPECT_EQ(SkeletonLibrary::getInstance().parseAnimationFile(path), read) << xml;
        const std::vector<std::string> all = m_host.logLines();
        const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(linesBefore), all.end());
        const testing::Matcher<std::vector<std::string>> expected =
            logged.empty() ? testing::Matcher<std::vector<std::string>>(IsEmpty())
                           : ElementsAre(HasSubstr(std::string(logged)));
        EXPECT_THAT(lines, expected) << xml;
        EXPECT_FALSE(makeRef<Skeleton>()->initialize(path)) << xml;
    }
    const auto missing = makeRef<Skeleton>();
    EXPECT_FALSE(missing->initialize(m_host.dataDirectory() / "missing.xml"));
    missing->play(0, 1);
    missing->update(1);
    EXPECT_FALSE(missing->isPlaying());
}

}  // namespace
