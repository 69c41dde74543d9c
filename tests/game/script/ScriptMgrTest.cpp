/*
 * Follows scripts from their start to their end through ScriptMgr: what makes one fail, which
 * library functions it can reach, and how long its handlers and actions last. The tests start
 * scripts with run(), which ends the one before, and judge them by its result and by the log.
 * Handlers are set off from C++ with the stage event, and actions advance by running the game for
 * a fraction of a second.
 */
#include "ScriptTest.h"

#include "game/modules/mini_game/HandlerMiniGame.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Counts lines, so a text that stands twice in one line counts once. Lines from scripts that have
// ended are still included, which is why a total that stays the same proves silence.
int timesLogged(const TestHost& game, std::string_view text)
{
    return static_cast<int>(
        std::ranges::count_if(game.logLines(), [&](const auto& line) { return line.find(text) != line.npos; }));
}

// The event is a temporary that is gone when the statement ends. A handler that stores it is left
// with a dead event, and the test of dead objects relies on that.
void raiseStageEvent()
{
    HandlerMiniGame::getInstance().dispatchEvent(HandlerMiniGameEvent(HandlerMiniGameEvent::MINI_GAME_STAGE_RESPONSE));
}

}  // namespace

// A failed script must return false and leave its message as the last line of the log, so nothing
// may be logged after the error.
TEST_F(ScriptTest, BadScriptsGiveALoggedError)
{
    // The rows go from syntax through wrong arguments to ranges. A table thrown as an error
    // carries no message and is reported as "no text". The result buffer refuses writeInt(1),
    // which a script's own ByteArray accepts. After writeShort(1) and setPosition(0) there are
    // fewer bytes left than readInt() wants, so that read is out of range.
    const std::pair<const char*, const char*> cases[] = {
        {"this is not Lua", "script.lua:1:"},
        {"error({})", "no text"},
        {"HandlerMiniGame:getInstance():getIconId(1)", "error in function 'getIconId'."},
        {"HandlerMiniGame:getInstance():getIconId(1, {})", "error in function 'getIconId'."},
        {"HandlerMiniGame:getInstance():getBet(1)", "error in function 'getBet'."},
        {"HandlerMiniGame.requestMiniGameStage(nil)", "invalid 'self' in function 'requestMiniGameStage'"},
        {"Label.setText(UiSystem:getInstance():getCurrentScreen(), 'a')", "error in function 'setText'."},
        {"UiSystem:getInstance():getCurrentScreen():setId(nil)", "error in function 'setId'."},
        {"UiSystem:getInstance():getCurrentScreen():setPosition(nil)", "error in function 'setPosition'."},
        {"SoundMgr:getInstance():registerEvent('A', 5)", "error in function 'registerEvent'."},
        {"HandlerMiniGame:getInstance():getResultByteArray():writeInt(1)", "error in function 'writeInt'."},
        {"local _ = vector_int_()[0]", "out of range"},
        {"local v = vector_string_(); v:push_back('a'); v[-1] = 'b'", "out of range"},
        {"local b = ByteArray(); b:writeShort(1); b:setPosition(0); b:readInt()", "out of range"},
        {"ByteArray():readString(1)", "out of range"},
        {"ByteArray(2^31 - 1)", "out of range"},
        {"ByteArray(4):memSet(0, 5)", "out of range"},
        {"ByteArray():writeBuffer(ByteArray(), 8)", "out of range"},
        {"ByteArray():writeBuffer(Point(), 4096)", "error in function 'writeBuffer'."},
        {"ByteArray():readBuffer(ByteArray(), 1)", "out of range"},
        {"\x1bLuaQ", "precompiled chunks are refused"},
    };
    for (const auto& [source, error] : cases) {
        EXPECT_FALSE(run(source)) << source;
        EXPECT_THAT(lastLogLine(), testing::AllOf(HasSubstr("script error: "), HasSubstr(error))) << source;
    }
}

// Each attempt is wrapped in assert(), so it fails in either of two ways: by an error, or by a
// value of nil or false, as when os.remove is not there.
TEST_F(ScriptTest, ReachesNoFileCommandOrBytecode)
{
    // The last two rows are turned round by "not": loading bytecode gives nil and a message, and
    // when the message says "refused" the assert fails as wanted. With gmatch('.') the chunk
    // arrives one character at a time, so the check must also hold when the first piece is just
    // the escape character.
    for (const std::string attempt : {
             "io.open('/etc/hostname')",
             "os.execute('true')",
             "os.remove",
             "os.rename",
             "os.getenv",
             "os.exit",
             "os.tmpname",
             "os.setlocale",
             "require",
             "module",
             "package",
             "dofile",
             "loadfile",
             "newproxy",
             "debug.getregistry",
             "debug.getupvalue",
             "debug.setmetatable",
             "('').dump",
             "getfenv(load).io",
             "getfenv(0).dofile",
             "loadstring('return io')()",
             "tolua.takeownership",
             "tolua.setpeer",
             "not select(2, loadstring('\\27Lua')):find('refused')",
             "not select(2, load(('\\27Lua'):gmatch('.'))):find('refused')",
         })
        EXPECT_FALSE(run("assert(" + attempt + ")")) << attempt;

    // The counterpart of the loop, which would also pass if no script could run. Loading plain
    // text must still work, whole and in pieces: 1 + 2 = 3.
    EXPECT_TRUE(run("assert(os.time() and os.clock() and os.date() and debug.traceback())\n"
                    "assert(loadstring('return 1')() + load(('return 2'):gmatch('.'))() == 3)"))
        << lastLogLine();
}

// A file that cannot be loaded must leave no engine behind, or the next start would be taken for a
// second script.
TEST_F(ScriptTest, OneEngineAtATimeAndNoneForAMissingFile)
{
    EXPECT_FALSE(scripts.runScriptFile("/nowhere.lua"));
    EXPECT_TRUE(game.logged("Load script from file failed /nowhere.lua"));
    EXPECT_FALSE(scripts.getScriptEngine());

    // The logged text holds a "%s" that must come out as it went in, and not be read as a format.
    ASSERT_TRUE(run("luautil.log('100%s done')"));
    // Calls runScriptFile() directly because run() would end the first script. The start is
    // refused while that one is active, so the line below is still logged once.
    EXPECT_FALSE(scripts.runScriptFile(game.dataDirectory() / "script.lua"));
    EXPECT_EQ(timesLogged(game, "100%s done"), 1);
}

TEST_F(ScriptTest, HandlersRunOncePerRegistrationAndDieWithTheirScript)
{
    // The broken handler is registered first, so the two others show that its error does not stop
    // the dispatch. The same function registered twice is called twice, hence the count of 2.
    ASSERT_TRUE(run(R"(
        local session, id = HandlerMiniGame:getInstance(), HandlerMiniGameEvent.MINI_GAME_STAGE_RESPONSE
        local function heard(argument) print("first heard " .. luautil.toIEvent(argument):getId()) end
        session:registerEvent(id, function() error("broken handler") end)
        session:registerEvent(id, heard)
        session:registerEvent(id, heard))"));
    raiseStageEvent();
    EXPECT_TRUE(game.logged("broken handler"));
    EXPECT_EQ(timesLogged(game, "first heard MINI_GAME_STAGE_RESPONSE"), 2);

    // Starting this script ends the first one and its three registrations. Three other functions
    // are registered here under an event that is not raised, so a leftover registration that
    // reached into the new engine could give itself away with "wrong function".
    ASSERT_TRUE(run(R"(
        function onScriptError(problem) print("caught " .. problem) end
        for _ = 1, 3 do SoundMgr:getInstance():registerEvent("UNUSED", function() print("wrong function") end) end
        HandlerMiniGame:getInstance():registerEvent("MINI_GAME_STAGE_RESPONSE", function() error("again", 0) end))"));
    raiseStageEvent();
    EXPECT_EQ(timesLogged(game, "first heard"), 2);
    EXPECT_FALSE(game.logged("wrong function"));
    // error() with level 0 adds no position to its message, so onScriptError receives just
    // "again".
    EXPECT_THAT(lastLogLine(), HasSubstr("caught again"));
}

TEST_F(ScriptTest, WhatHasDiedIsAnErrorAndNoCrash)
{
    // Collects objects whose C++ side ends in different ways: a finished action, an event after
    // its dispatch, a buffer deleted twice, and a size taken from a Rect that nothing holds. The
    // callback checks them later, while the ActionLerp collects garbage as it runs. Setting later
    // to nil leaves the manager to keep the sequence alive.
    ASSERT_TRUE(run(R"(
        local manager, session = ActionMgr:getInstance(), HandlerMiniGame:getInstance()
        local finished, argument, event = ActionDelay:new(0, 0)
        manager:runAction(finished, true)
        session:registerEvent("MINI_GAME_STAGE_RESPONSE", function(given) argument, event = given, luautil.toIEvent(given) end)
        local corner, bytes = Rect(1, 2, 3, 4).size, ByteArray:new(64)
        bytes:delete()
        bytes:delete()

        local later = ActionSequeue(0)
        later:addAction(ActionDelay(0.1, 0), false)
        later:addAction(ActionCallback(function()
            assert(not pcall(finished.getId, finished) and not pcall(event.getId, event))
            assert(luautil.toIEvent(argument) == nil and not manager:runAction(finished, true))
            assert(corner.height == 4)
            print("all is well")
        end, 0), true)
        manager:runAction(later, false)
        manager:runAction(ActionLerp(function() collectgarbage() end, 0, 1, 60, 0), false)
        later = nil)"))
        << lastLogLine();
    // Must come before the game runs: the handler fills argument and event, and the callback would
    // fail on a nil event without it.
    raiseStageEvent();
    // Longer than the delay of 0.1 before the callback and far shorter than the 60 of the
    // ActionLerp, which is thus still running at the end.
    game.runFor(0.3);
    EXPECT_TRUE(game.logged("all is well")) << lastLogLine();

    // The last action is still running, and dies with its script.
    scripts.clearScriptFile();
    // An ActionLerp that had outlived its script would call a Lua function of an ended engine
    // during this time.
    game.runFor(0.1);
}
