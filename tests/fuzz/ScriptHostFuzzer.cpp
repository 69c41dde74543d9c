#include "engine/LuaEngine.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/script/ScriptMgr.h"
#include "support/OfflineGame.h"

#include <lua.hpp>

#include <fstream>
#include <set>

// Any bytes, as a mini game that a hostile script would play: each step takes something from a pool of the values that
// it has seen so far, the class stand-ins first, and indexes it, calls it or hands it over with what else the pool
// holds. Every byte string is a program, so no time goes on Lua's syntax.

namespace {

// The script, after `input` and `names`. Handlers take the next steps themselves, so that what a script kept meets
// the game again after the game has moved on.
constexpr std::string_view kPlayer = R"lua(
local slots, pool, last, position = 64, {}, 0, 0
local members = {}
for name in names:gmatch("%S+") do members[#members + 1] = name end

local function byte()
    position = position + 1
    return input:byte(position) or 0
end
local function keep(value) last = last % slots + 1; pool[last] = value end
local function pick() return pool[byte() % slots + 1] end
local function name() return members[byte() % #members + 1] end

for _, value in pairs(_G) do
    if type(value) == "table" and tostring(tolua.type(value)):find("^class ") then keep(value) end
end
for _, value in ipairs({luautil, tolua, 0, 1, 2, -1, 0.5, 1e300, 0 / 0, 2 ^ 53, "", "m_PanelBar", true, false}) do
    keep(value)
end

local steps
local function handler(...)
    keep((...))
    steps(4)
end
keep(handler)

local operations = {
    function() local object = pick(); keep(object[name()]) end,
    function() local object = pick(); keep(object[name()](object)) end,
    function() local object = pick(); keep(object[name()](object, pick(), pick())) end,
    function() keep(pick()(pick(), pick(), pick(), pick())) end,
    function() local object = pick(); object[name()] = pick() end,
    function() keep(getmetatable(pick())) end,
    function() keep(rawget(pick(), name())) end,
    function() rawset(pick(), name(), pick()) end,
    function() keep(tolua.cast(pick(), name())) end,
    function() pick():registerEvent(name(), handler) end,
    function() keep(luautil.toIEvent(pick())) end,
    function() pool[byte() % slots + 1] = nil end,
    function() collectgarbage() end,
}

function steps(count)
    for _ = 1, count do
        if position >= #input then return end
        pcall(operations[byte() % #operations + 1])
    end
end
steps(#input)
)lua";

/// Every key of the bound classes, tolua++'s own among them, the names of their fields and a few events, between
/// spaces.
std::string namesOfMembers(lua_State* lua)
{
    std::set<std::string> names;
    const auto addKeys = [&](int table) {
        for (lua_pushnil(lua); lua_next(lua, table) != 0; lua_pop(lua, 1)) {
            if (lua_type(lua, -2) == LUA_TSTRING)
                names.insert(lua_tostring(lua, -2));
        }
    };
    for (lua_pushnil(lua); lua_next(lua, LUA_REGISTRYINDEX) != 0; lua_pop(lua, 1)) {
        if (lua_type(lua, -2) != LUA_TSTRING || !lua_istable(lua, -1))
            continue;
        names.insert(lua_tostring(lua, -2));
        addKeys(lua_gettop(lua));
        lua_getfield(lua, -1, ".get");
        if (lua_istable(lua, -1))
            addKeys(lua_gettop(lua));
        lua_pop(lua, 1);
    }
    // Events that the game raises where a script may not expect them: as a window ends, and every frame.
    names.insert({"WINDOW_DESTROYED", "ACTION_ABORTED", "HIGH_FREQ_UPDATE", "SCHEDULE_UPDATE"});
    std::string joined;
    for (const std::string& name : names) {
        if (name.find_first_of(" \t\n") == std::string::npos)
            joined += name + " ";
    }
    return joined;
}

/// A Lua string literal of any bytes.
std::string quoted(std::span<const uint8_t> bytes)
{
    std::string literal = "\"";
    for (const uint8_t byte : bytes)
        literal += "\\" + std::to_string(byte);
    return literal + "\"";
}

bool runScript(const std::filesystem::path& file, std::string_view source)
{
    std::ofstream(file, std::ios::binary) << source;
    return ScriptMgr::getInstance().runScriptFile(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static OfflineGame& game = *new OfflineGame;
    static const std::filesystem::path file = game.dataDirectory() / "main_script.lua";
    static const std::string names = [] {
        runScript(file, "-- only the interface");
        std::string found = namesOfMembers(ScriptMgr::getInstance().getScriptEngine()->state());
        ScriptMgr::getInstance().clearScriptFile();
        return found;
    }();

    runScript(file, "local input, names = " + quoted({data, size}) + ", [[" + names + "]]\n" + std::string(kPlayer));
    for (const std::string_view id :
         {HandlerMiniGameEvent::MINI_GAME_STAGE_RESPONSE, HandlerMiniGameEvent::MINI_GAME_FIND_PAIR_RESPONSE})
        HandlerMiniGame::getInstance().dispatchEvent(HandlerMiniGameEvent(id));
    game.runFor(0.1);
    ScriptMgr::getInstance().clearScriptFile();
    game.runFor(0.05);

    game.takeAssertErrors();
    game.takeMissingContent();
    return 0;
}
