#include "ScriptTest.h"

#include "support/Paths.h"

TEST_F(ScriptTest, EveryBoundNameWorks)
{
    ASSERT_TRUE(scripts.runScriptFile(sourceDirectory() / "tests/game/script/sweep.lua")) << lastLogLine();
    game.runFor(0.2);
    EXPECT_TRUE(game.logged("the sweep has ended")) << lastLogLine();
    EXPECT_FALSE(game.logged("script error"));

    // No game is under way and no slot theme is loaded, so some calls are refused and some pictures are not there.
    game.takeAssertErrors();
    game.takeMissingContent();
}
