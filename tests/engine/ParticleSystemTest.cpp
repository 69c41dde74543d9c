/*
 * Drives a particle system frame by frame with ticks and draws, then checks how many particles
 * live and which pixels they colour. The fixture writes a small white dot and a settings file
 * whose particles live 1 second and start at size 10, with each test's own attributes and elements
 * added. The system comes back not yet entered, so a test decides itself when it joins a scene,
 * moves or is drawn.
 */
#include "EngineFixture.h"

#include "engine/ParticleSystem.h"

namespace engine {
namespace {

class ParticleSystemTest : public DrawingFixture {
protected:
    ParticleSystemTest() { writeAsset("fx/dot.png", encodePng(filledImage(4, 4, {255, 255, 255, 255}))); }

    Ref<ParticleSystem> make(const std::string& attributes, const std::string& items = "")
    {
        writeAsset("fx/test.plist", "<particles image='dot.png' " + attributes + ">" + items +
                                        "<life value='1'/><startSize value='10'/></particles>");
        return ParticleSystem::fromFile("fx/test.plist");
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateForItsDurationAndCanBeRestarted)
{
    const auto system = make("max='100' rate='16' duration='0.5'");
    system->enter();
    // At rate 16, two frames of 0.125 give 4 particles. Emission ends after 0.5 with 8, and by 1.5
    // the last of them has outlived its second.
    tick(2, 0.125f);
    EXPECT_EQ(system->particles().size(), 4u);
    tick(4, 0.125f);
    EXPECT_EQ(system->particles().size(), 8u);
    EXPECT_FALSE(system->isEmitting());
    tick(6, 0.125f);
    EXPECT_TRUE(system->particles().empty());

    system->cancelWork();
    system->setDuration(ParticleSettings::kEndless);
    system->restart();
    // One frame this long would emit 16 million particles at that rate, so the cap of 100 must
    // hold.
    tick(1, 1e6f);
    EXPECT_EQ(system->particles().size(), 100u);
    system->stopEmitting();
    tick(1, 0.5f);
    EXPECT_EQ(system->particles().size(), 100u);
}

TEST_F(ParticleSystemTest, MovesOnOnceAFrameHoweverItIsDriven)
{
    const auto system = make("max='100' rate='8'");
    tick(1, 0.125f);
    // Without being entered the system steps when drawn: 8 * 0.125 = 1 particle. The second draw
    // of the same frame must add none.
    draw(*system);
    draw(*system);
    EXPECT_EQ(system->particles().size(), 1u);

    system->enter();
    tick(1, 0.125f);
    system->update(0.125f);
    draw(*system);
    EXPECT_EQ(system->particles().size(), 2u);
}

TEST_F(ParticleSystemTest, AParticleFliesGrowsAndChangesColour)
{
    const auto system = make("max='1' rate='100'", R"(<angle value="90"/><speed value="100"/><endSize value="30"/>
        <startColor value="1 0 0 1"/><endColor value="0 0 1 1"/>)");
    system->setPosition({100, 100});
    system->enter();
    tick(6);
    system->setOpacity(128);
    draw(*system);
    // At half its life the particle has risen 50 to (100, 150) and is 20 wide, so it covers x 90
    // to 110 and y 140 to 160. Its colour is half red and half blue at opacity 128: 127.5 * 128 /
    // 255 = 64.
    EXPECT_THAT(pixelAt(109, 159), IsColor(64, 0, 64));
    EXPECT_THAT(pixelAt(111, 150), IsColor(0, 0, 0));
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAndRelativeOnesFollowTheParent)
{
    for (const auto& [space, y] :
         {std::pair{ParticleSystem::Space::Free, 20}, {ParticleSystem::Space::Relative, 120}}) {
        Node parent;
        const auto system = make("max='1' rate='100'");
        system->setSpace(space);
        system->setPosition({20, 20});
        parent.addChild(system);
        parent.enter();
        tick();
        system->setPosition({150, 20});
        system->setRotation(30);
        parent.setPosition({0, 100});
        draw(parent);
        EXPECT_THAT(pixelAt(20, y), IsColor(255, 255, 255));

        // A scale of 0 leaves a transform without an inverse; this draw only has to complete.
        system->setScale({0, 1});
        draw(parent);
    }
}

TEST_F(ParticleSystemTest, RefusesSettingsThatMakeNoSense)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"max='2000000000'", ""},
        {"max='5' blend='subtract'", ""},
        {"max='5'", "<life value='0'/>"},
        {"max='5'", "<speed value='fast'/>"},
        {"max='5'", "<startColor value='1 1'/>"},
    };
    for (const auto& [attributes, items] : cases)
        EXPECT_FALSE(make(attributes, items)) << attributes << items;
    EXPECT_EQ(unusable.size(), std::size(cases));
}

}  // namespace
}  // namespace engine
