/*
 * Runs Lua scripts in a game that has no server and judges them by the lines they add to the log.
 * A table pairs each script with a text that one of its new lines must contain, and the first test
 * takes the entries in order within one game, so what a script leaves in the game's own windows is
 * met by the scripts after it. Between starting a script and reading the log, the test raises the
 * stage event, collects garbage and lets the game run, which gives handlers, finalisers and
 * actions their turn. The second test hands two paths to a real file outside the content to five
 * bound calls and counts the refusals.
 */
#include "ScriptTest.h"

#include "engine/LuaEngine.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/msg_box/MsgBoxBonusGameAward.h"
#include "game/modules/msg_box/MsgBoxBonusGameStart.h"

#include <gmock/gmock.h>
#include <lua.hpp>

using testing::HasSubstr;

// Scripts that set out to free, or to reuse, what the game holds. Each must end in a Lua error or in "held", and never
// in a report of the sanitizers.

namespace {

// One script and the ending that it must come to. The loop below unpacks the fields by position
// and the table fills them by position, so a field that is added or moved has to change in all
// three places.
struct Attack {
    // Printed when the expectation fails, as the loop gives no other hint of which entry it had
    // reached.
    const char* name;
    const char* source;
    // For a refused call this is Lua's own wording: a hidden key such as ".collector" reads as
    // nil, and calling nil gives "attempt to call". Scripts made of asserts print "held" after the
    // last of them, so one failed assert keeps that text out of the log.
    const char* outcome;  ///< A part of the log line that it ends with.
};

// clang-format off
const Attack kAttacks[] = {
    {"a value's collector", R"(
        local p = Point(1, 2)
        rawget(Point, ".collector")(p)
        print(p.x))", "attempt to call"},
    {"the collector of a buffer that the game owns", R"(
        rawget(ByteArray, ".collector")(HandlerMiniGame:getInstance():getResultByteArray()))", "attempt to call"},
    {"a finaliser through the metatable", R"(
        local p = Point(1, 2)
        getmetatable(p).__gc(p)
        print(p.x))", "attempt to call"},
    {"the collector through an object", R"(
        local bytes = HandlerMiniGame:getInstance():getResultByteArray()
        bytes[".collector"](bytes))", "attempt to call"},
    {"the finaliser through an object", R"(
        local p = Point(1, 2)
        p.__gc(p)
        print(p.x))", "attempt to call"},
    {"a collector changed, so that values are freed otherwise", R"(
        rawset(Point, ".collector", false)
        rawset(getmetatable(Point(1, 2)), ".collector", false)
        for i = 1, 100 do Point(i, i) end
        collectgarbage()
        print("held"))", "held"},
    {"tolua++'s own keys, by every road", R"(
        local keys = {".collector", "__gc", "__index", "__newindex", "__call", ".get", ".set", ".geti", ".call",
                      "tolua_ubox", "__metatable"}
        local objects = {Point(1, 2), ByteArray(4), HandlerMiniGame:getInstance():getResultByteArray(),
                         HandlerMiniGame:getInstance(), UiSystem:getInstance():getCurrentScreen(), Rect().origin}
        local function tables()
            local found = {}
            for _, value in pairs(_G) do if type(value) == "table" then found[#found + 1] = value end end
            for _, object in ipairs(objects) do found[#found + 1] = getmetatable(object) end
            for _, class in ipairs(found) do found[#found + 1] = getmetatable(class) end
            return found
        end
        for _, key in ipairs(keys) do
            for _, scope in ipairs(tables()) do
                if type(scope) == "table" then
                    assert(rawget(scope, key) == nil and scope[key] == nil, key)
                    for k in pairs(scope) do assert(k ~= key, key) end
                end
            end
            for _, object in ipairs(objects) do assert(object[key] == nil, key) end
        end
        print("held"))", "held"},
    {"the stand-ins' own checks, changed", R"(
        local p = Point(1, 2)
        string.find, string.sub, string.byte = function() end, function() end, function() end
        type = function() return "string" end
        assert(Point[".collector"] == nil and Point.__gc == nil and getmetatable(p)[".collector"] == nil)
        assert(p[".collector"] == nil and p.__gc == nil)
        print("held"))", "held"},
    {"bytecode past a changed string library", R"(
        local find = string.find
        string.byte = function() return 0 end
        local given
        assert(find(select(2, loadstring("\27Lua")), "refused"))
        given = nil
        assert(find(select(2, load(function() given = not given; return given and "\27Lua" or nil end)), "refused"))
        print("held"))", "held"},
    {"a class's metatable", R"(
        assert(not pcall(setmetatable, Point, {}))
        assert(not pcall(setmetatable, getmetatable(Point(1, 2)), {}))
        assert(getmetatable(Point(1, 2)) == Point and getmetatable(Label) == IWindow)
        print("held"))", "held"},
    {"a changed class", R"(
        Point.new = function() end)", "the game's classes cannot be changed"},
    {"the table of handles, to give an event another class", R"(
        local session = HandlerMiniGame:getInstance()
        session:registerEvent(HandlerMiniGameEvent.MINI_GAME_STAGE_RESPONSE, function(argument)
            local handles = rawget(IEvent, "tolua_ubox") or getmetatable(luautil.toIEvent(argument)).tolua_ubox
            handles[argument] = Point(1, 2)
            print(luautil.toIEvent(argument):getId())
        end))", "attempt to index"},
    {"casts to another class", R"(
        local bytes = HandlerMiniGame:getInstance():getResultByteArray()
        assert(tolua.cast(Point(1, 2), "ByteArray") == nil and tolua.cast(bytes, "ByteArray") == nil)
        assert(tolua.cast(HandlerMiniGame:getInstance(), "Label") == nil and tolua.cast({}, "Point") == nil)
        assert(tolua.cast(Point(1, 2), "tolua_commonclass") == nil)
        print("held"))", "held"},
    {"a value deleted twice, and used", R"(
        local bytes = ByteArray:new(8)
        bytes:delete()
        ByteArray.delete(bytes)
        collectgarbage()
        bytes:writeInt(5)
        bytes:setPosition(0)
        assert(bytes:readInt() == 5)
        print("held"))", "held"},
    {"a part of a value that is let go", R"(
        local corner = Rect(1, 2, 3, 4).origin
        for _ = 1, 3 do collectgarbage() end
        local filler = {}
        for i = 1, 1000 do filler[i] = Rect(9, 9, 9, 9) end
        assert(corner.x == 1 and corner.y == 2)
        print("held"))", "held"},
    {"an event kept past its handler", R"(
        local kept
        HandlerMiniGame:getInstance():registerEvent(HandlerMiniGameEvent.MINI_GAME_STAGE_RESPONSE, function(argument)
            if kept then
                assert(not pcall(kept.getId, kept))
                print("held")
            end
            kept = luautil.toIEvent(argument)
        end))", "held"},
    {"a light handle where an object belongs", R"(
        HandlerMiniGame:getInstance():registerEvent(HandlerMiniGameEvent.MINI_GAME_STAGE_RESPONSE, function(argument)
            assert(not pcall(ByteArray().writeBuffer, ByteArray(), argument, 1))
            assert(not pcall(Point.equals, argument, Point()))
            print("held")
        end))", "held"},
    {"a window kept after it was deleted", R"(
        local theme = PanelBg(nil)
        theme:initTheme(1)
        local root = theme:getBackBgTemplate()
        UiParser:getInstance():attachFromXml('<Panel><Label id="gone"/><Panel id="other"/></Panel>', root)
        local gone = root:findChildById("gone")
        assert(CoordinateUtil:replaceWindow(gone, (root:findChildById("other")), true, false, false))
        assert(not pcall(gone.setText, gone, "x") and tolua.cast(gone, "Label") == nil and not root:addChild(gone))
        print("held"))", "held"},
    {"a window that the game holds, deleted", R"(
        local content = MsgBoxBonusGameStart:getInstance():findChildById("m_PanelContent")
        assert(not CoordinateUtil:replaceWindow(content:findChildById("m_LblWelcome"), PanelBg(nil), true, true, true))
        assert(not CoordinateUtil:replaceWindow(content, PanelBg(nil), false, true, true))
        print("held"))", "held"},
    {"a window that the game holds, taken away to die with the script", R"(
        local mine, box = PanelBg(nil), MsgBoxBonusGameAward:getInstance()
        assert(not mine:addChild((box:findChildById("m_PanelContent"))))
        assert(not mine:addChild(box:findChildById("m_PanelSlotContent"), 0))
        CoordinateUtil:shiftLayer((box:findChildById("m_BtnOk")), mine)
        assert(mine:getNumChildren() == 0)
        mine:addChild(box)
        print("held"))", "held"},
    {"a window that the game holds, or one that dies with the script, made a frame's track", R"(
        local theme = PanelBg(nil)
        theme:initTheme(1)
        local root = theme:getBackBgTemplate()
        UiParser:getInstance():attachFromXml([[<Panel><Panel implement_class="PanelFrontBg" id="frame">
            <Panel id="m_PanelParticleTrack"/><Picture id="m_PicSpliter1"/><Picture id="m_PicSpliter2"/>
            <Picture id="m_PicSpliter3"/><Picture id="m_PicSpliter4"/></Panel></Panel>]], root)
        local frame = tolua.cast(root:findChildById("frame"), "PanelFrontBg")
        local content = MsgBoxBonusGameStart:getInstance():findChildById("m_PanelContent")
        assert(not frame:replaceParticleTrack(tolua.cast(content, "Panel")))
        assert(frame:replaceParticleTrack(PanelBg(nil)))
        print("held"))", "held"},
    {"a frame's track kept past the script that gave it", R"(
        local root = PanelBg(nil):getBackBgTemplate()
        local frame = tolua.cast(root:findChildById("frame"), "PanelFrontBg")
        assert(frame:getParticleTrack() == nil)
        print("held"))", "held"},
    {"actions that hold each other", R"(
        local outer, inner, manager = ActionSequeue(0), ActionSequeue(0), ActionMgr:getInstance()
        outer:addAction(inner, true)
        manager:runAction(outer, false)
        inner:addAction(outer, false)
        local loop = ActionLoop(outer, 2, 0, false)
        outer:addAction(loop, true)
        outer:addAction(outer, false)
        print("held"))", "held"},
    {"actions nested without end", R"(
        local action = ActionDelay(0.01, 0)
        for _ = 1, 20000 do
            local sequence = ActionSequeue(0)
            sequence:addAction(action, true)
            action = ActionLoop(sequence, 1, 0, true)
        end
        ActionMgr:getInstance():runAction(action, true)
        print("held"))", "held"},
};
// clang-format on

}  // namespace

// One game serves the whole table, and the engine is replaced for each entry. Objects that belong
// to the game, such as the message boxes and the theme's template, therefore live on from script
// to script, and damage done by one entry can show up in a later one.
TEST_F(ScriptTest, HostileScriptsFreeAndReuseNothing)
{
    // The order of the table matters. The entry about a track kept past its script looks for the
    // panel "frame" that the entry before it attached to the shared template, and expects the
    // track to be nil because the PanelBg given as track has died with that earlier script.
    for (const auto& [name, source, outcome] : kAttacks) {
        // The log grows through the whole test, and many entries end in the same "held". With 40
        // lines in the log at this point, lines from index 40 on count for this entry, so the
        // success of an earlier script cannot pass for this one.
        const size_t seen = game.logLines().size();
        // The result is left unchecked because it differs between entries: a script that calls a
        // hidden collector fails at once, while the one that goes for the table of handles starts
        // well and fails later, inside its handler.
        run(source);
        // Two events are needed for the script that keeps an event past its handler. The first
        // call finds nothing kept and stores the event; the second finds it, checks that using it
        // is an error, and prints "held". With a single event that entry would print nothing.
        for (int i = 0; i < 2; ++i)
            HandlerMiniGame::getInstance().dispatchEvent(
                HandlerMiniGameEvent(HandlerMiniGameEvent::MINI_GAME_STAGE_RESPONSE));
        // A full collection finalises what the script has let go, so an object freed twice, or
        // freed while the game still uses it, comes to light here and not at some later moment. It
        // needs the script's Lua state, and so has to come before clearScriptFile().
        lua_gc(scripts.getScriptEngine()->state(), LUA_GCCOLLECT, 0);
        // Actions advance while the game runs. This gives time to those that scripts hand to
        // ActionMgr, among them the sequences that contain each other and the nest built in 20000
        // rounds, where each round adds a sequence and a loop around the last action.
        game.runFor(0.1);
        // Held in a variable because the two iterators below must belong to the same vector.
        const std::vector<std::string> lines = game.logLines();
        // The round brackets build a vector of the new lines from a pair of iterators; curly
        // braces would make a vector that holds the two iterators themselves. One matching line is
        // enough, wherever it stands among the new ones, and a failure lets the remaining entries
        // run.
        EXPECT_THAT(std::vector(lines.begin() + static_cast<ptrdiff_t>(seen), lines.end()),
                    testing::Contains(HasSubstr(outcome)))
            << name;

        // What the script could reach must work when it has ended.
        scripts.clearScriptFile();
        // Several entries try to replace, move or adopt children of these two boxes, and one adds
        // a whole box to a panel of its own. Using both boxes once the script's objects are gone
        // makes a lost child show itself. Nothing is compared here: the calls only have to come
        // through.
        MsgBoxBonusGameStart::getInstance().setupUi("after", "the script", "");
        MsgBoxBonusGameAward::getInstance().setupUi(2, 3);
    }
    // Refused calls and absent pictures are expected from such scripts, so the records of them are
    // taken and dropped.
    game.takeAssertErrors();
    game.takeMissingContent();
}

// A downloaded script names files by path. Each of these reads a layout that lies outside the game's content.
TEST_F(ScriptTest, ScriptsReadNoFileOutsideTheGame)
{
    // The file exists and holds a well-formed layout, so a refusal must come from where it lies
    // and not from a failed read.
    const std::filesystem::path outside = game.dataDirectory() / "outside.xml";
    // The stream is a temporary that closes at the end of this statement, so the layout is
    // complete on disk before the script asks for it.
    std::ofstream(outside) << R"(<Panel><Label id="outside"/></Panel>)";
    // The second path starts inside a content folder and climbs out of it. Twenty steps are meant
    // to be more than the folders are deep, and further steps at the root of the file system stay
    // at the root. For a file /tmp/x/outside.xml the result is "ui/", twenty times "../", then
    // "tmp/x/outside.xml"; relative_path() takes off the leading slash.
    std::string climbing = "ui/";
    for (int i = 0; i < 20; ++i)
        climbing += "../";
    // Both paths are pasted into Lua literals in single quotes, so a data directory with a quote
    // or a backslash in its name would break the script.
    const std::string paths =
        "local paths = {'" + outside.string() + "', '" + climbing + outside.relative_path().string() + "'}";
    // The host panel is attached from text first, which shows that the parser works, and it must
    // still have no children after each attempt to fill it from a file. The calls for music and
    // for the message box have no result that the script checks; the count of refusals below
    // covers them.
    run(paths + R"(
        local theme = PanelBg(nil)
        theme:initTheme(1)
        local root = theme:getBackBgTemplate()
        UiParser:getInstance():attachFromXml('<Panel><Panel id="host"/></Panel>', root)
        local host, sound = root:findChildById("host"), SoundMgr:getInstance()
        for _, path in ipairs(paths) do
            assert(not UiParser:getInstance():attachFromFile(path, host) and host:getNumChildren() == 0, path)
            assert(MovieClipParticle:create(path, 1) == nil and sound:playSfxByFile(path, false) == 0, path)
            sound:playBgmByFile(path, true)
            MsgBoxBonusGameStart:getInstance():setupUi("", "", path)
        end
        print("held"))");

    const std::vector<std::string> lines = game.logLines();
    // The script prints this after both rounds of its loop, so it also stands for the asserts, as
    // the result of run() is not looked at.
    EXPECT_THAT(lines, testing::Contains(HasSubstr("held")));
    const auto refused = [](const std::string& line) {
        return line.find("not a file of the game") != std::string::npos;
    };
    // Two paths times five calls: attachFromFile, create, playSfxByFile, playBgmByFile and
    // setupUi. The exact number fails when one of them stays silent as well as when one is refused
    // twice. A new call in the loop adds 2.
    EXPECT_EQ(std::ranges::count_if(lines, refused), 10);
    game.takeAssertErrors();
    game.takeMissingContent();
}
