/*
 * Owns a Lua state, cuts its libraries down, and calls script functions that C++ code holds by
 * number. keepFunction() files a function in a registry table; the call() overloads go through
 * invoke(), which looks the number up, runs the function protected and turns its result into an
 * integer. Calls with an event are also listed in m_eventCalls for as long as they run, so
 * findRunningCall() can tell whether an event's address is still in use. The engine is registered
 * as the script caller from the end of its constructor until its destructor.
 */
#include "engine/LuaEngine.h"

#include "base/LogUtil.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The registry's table from reference to function.
constexpr const char* kFunctions = "kept functions";

// Runs before any script, and gets the function that writes to the log.
constexpr std::string_view kSandbox = R"lua(
local log = ...
-- Scripts may change the libraries, so what runs later keeps its own copies.
local byte, compile, concat, select, tostring, type = string.byte, loadstring, table.concat, select, tostring, type

local function pick(library, ...)
    local kept = {}
    for _, name in ipairs({...}) do kept[name] = library[name] end
    return kept
end

local function compileText(source, name)
    if type(source) == "string" and byte(source, 1) == 27 then return nil, "precompiled chunks are refused" end
    return compile(source, name)
end

os = pick(os, "clock", "date", "time")
debug = pick(debug, "traceback")
dofile, loadfile, newproxy, string.dump = nil
loadstring = compileText

function load(reader, name)
    local pieces = {}
    for piece in reader do
        if piece == "" then break end
        pieces[#pieces + 1] = piece
    end
    return compileText(concat(pieces), name)
end

function print(...)
    local words = {}
    for index = 1, select("#", ...) do words[index] = tostring((select(index, ...))) end
    log(concat(words, "\t"))
end
)lua";

int writeToLog(lua_State* lua)
{
    const char* line = luaL_checkstring(lua, 1);
    LogUtil::info("%s", line);
    return 0;
}

void openLibraries(lua_State* lua)
{
    for (const lua_CFunction open :
         {luaopen_base, luaopen_table, luaopen_string, luaopen_math, luaopen_os, luaopen_debug}) {
        lua_pushcfunction(lua, open);
        lua_call(lua, 0, 0);
    }
    // Runs after the libraries are open, since it picks from their tables, and before any other
    // script can take hold of what it removes. The log function is its only argument and stays a
    // local there.
    luaL_loadbuffer(lua, kSandbox.data(), kSandbox.size(), "=sandbox");
    lua_pushcfunction(lua, writeToLog);
    lua_call(lua, 1, 0);
}

// A boolean gives 0 or 1, and anything else that is not a number gives 0, even a string of digits.
// Clamping comes before the cast, which is undefined for a double out of range: 2.9 gives 2, and
// 1e10 gives 2,147,483,647.
int32_t integerResult(lua_State* lua)
{
    if (lua_isboolean(lua, -1))
        return lua_toboolean(lua, -1);
    const double number = lua_type(lua, -1) == LUA_TNUMBER ? lua_tonumber(lua, -1) : 0;
    return std::isnan(number) ? 0 : static_cast<int32_t>(std::clamp<double>(number, INT32_MIN, INT32_MAX));
}

}  // namespace

struct LuaEngine::EventCall : WeakReferable {
    const IEvent* event = nullptr;
};

LuaEngine::LuaEngine() : m_state(luaL_newstate(), lua_close)
{
    openLibraries(state());
    lua_newtable(state());
    lua_setfield(state(), LUA_REGISTRYINDEX, kFunctions);
    // Comes last, so that no call can arrive before the table of functions exists.
    IUiInterface::getInstance().setScriptCaller(this);
}

LuaEngine::~LuaEngine()
{
    IUiInterface::getInstance().setScriptCaller(nullptr);
}

bool LuaEngine::run(std::string_view source, const std::string& name)
{
    lua_State* lua = state();
    // Precompiled chunks begin with this byte. The refusal is pushed as a message, just as a
    // failed load or call leaves one, so all three share the logging and the pop below.
    if (source.starts_with(LUA_SIGNATURE[0]))
        lua_pushfstring(lua, "%s: precompiled chunks are refused", name.c_str());
    else if (luaL_loadbuffer(lua, source.data(), source.size(), ("@" + name).c_str()) == 0 &&
             lua_pcall(lua, 0, 0, 0) == 0)
        return true;
    logError();
    lua_pop(lua, 1);
    return false;
}

int32_t LuaEngine::keepFunction(lua_State* thread, int index)
{
    static int32_t lastReference = 0;
    lua_pushvalue(thread, index);
    lua_getfield(thread, LUA_REGISTRYINDEX, kFunctions);
    // Moves the table below the copied function, because lua_rawseti takes its value from the top.
    // That call pops the function and the next line pops the table, so the thread's stack ends as
    // it began.
    lua_insert(thread, -2);
    lua_rawseti(thread, -2, ++lastReference);
    lua_pop(thread, 1);
    return lastReference;
}

std::vector<int32_t> LuaEngine::referencesOf(lua_State* thread, int index)
{
    std::vector<int32_t> references;
    lua_pushvalue(thread, index);
    lua_getfield(thread, LUA_REGISTRYINDEX, kFunctions);
    for (lua_pushnil(thread); lua_next(thread, -2) != 0; lua_pop(thread, 1)) {
        // From the top down the stack holds the value, its key, the table and the copied function,
        // hence -4.
        if (lua_rawequal(thread, -1, -4))
            references.push_back(static_cast<int32_t>(lua_tointeger(thread, -2)));
    }
    lua_pop(thread, 2);
    // lua_next keeps no order of its own; references only grow, so sorting puts the oldest first.
    std::ranges::sort(references);
    return references;
}

template <class PushArguments>
int32_t LuaEngine::invoke(int32_t handler, PushArguments pushArguments)
{
    lua_State* lua = state();
    const int bottom = lua_gettop(lua);
    // The error handler goes below the function and its arguments, where lua_pcall can find it by
    // index. The raw read runs no metamethod, which could raise an error outside the protected
    // call.
    lua_pushliteral(lua, "onScriptError");
    lua_rawget(lua, LUA_GLOBALSINDEX);
    const int errorHandler = lua_isfunction(lua, -1) ? bottom + 1 : 0;
    lua_getfield(lua, LUA_REGISTRYINDEX, kFunctions);
    lua_rawgeti(lua, -1, handler);

    int32_t result = 0;
    if (lua_isfunction(lua, -1)) {
        const int function = lua_gettop(lua);
        pushArguments(lua);
        // Whatever pushArguments left above the function counts as its arguments. After a plain
        // runtime error onScriptError has already had the message; other failures are logged here,
        // such as running out of memory, for which Lua runs no handler.
        const int status = lua_pcall(lua, lua_gettop(lua) - function, 1, errorHandler);
        if (status == 0)
            result = integerResult(lua);
        else if (errorHandler == 0 || status != LUA_ERRRUN)
            logError();
    }
    lua_settop(lua, bottom);
    return result;
}

int32_t LuaEngine::call(int32_t handler)
{
    return invoke(handler, [](lua_State*) {});
}

int32_t LuaEngine::call(int32_t handler, float value)
{
    return invoke(handler, [value](lua_State* lua) { lua_pushnumber(lua, value); });
}

int32_t LuaEngine::call(int32_t handler, IEvent& event)
{
    EventCall running;
    running.event = &event;
    m_eventCalls.push_back(&running);
    const int32_t result = invoke(handler, [&event](lua_State* lua) { lua_pushlightuserdata(lua, &event); });
    m_eventCalls.pop_back();
    return result;
}

WeakReferable* LuaEngine::findRunningCall(const void* address) const
{
    // The outermost call is found first, so when one event is being handled twice over, the entry
    // that lives longest is returned.
    const auto found = std::ranges::find(m_eventCalls, address, &EventCall::event);
    return found != m_eventCalls.end() ? *found : nullptr;
}

void LuaEngine::logError() const
{
    const char* message = lua_tostring(state(), -1);
    LogUtil::error("script error: %s", message ? message : "(the error is no text)");
}

}  // namespace engine
