#include "game/script/bindings/Runtime.h"

#include "engine/LuaEngine.h"
#include "game/script/ScriptMgr.h"
#include "game/script/ScriptObjects.h"
#include "game/script/bindings/Casts.h"

#include <tolua++.h>

#include <cmath>
#include <limits>

/// Generated from Interface.pkg.
int tolua_Interface_open(lua_State* lua);

namespace script {
namespace {

/// The registry's weak table from a field's handle to the value that the field lies in.
constexpr const char* kWholes = "wholes of parts";

// What a package file cannot say. It runs before any script, and gets the checked cast and the table of wholes.
constexpr std::string_view kFinish = R"lua(
local cast, wholes = ...
setmetatable(wholes, {__mode = "k"})
tolua = {cast = cast, type = tolua.type}

local function leaveToCollector() end

local function finish(class)
    -- The collector frees values, and the end of the script frees actions and windows, however they were made.
    local make = rawget(class, "new_local") or rawget(class, "new")
    for _, name in ipairs({"new", "new_local", ".call"}) do rawset(class, name, make) end
    rawset(class, "delete", make and leaveToCollector)
    rawset(class, ".geti", rawget(class, "get"))
    rawset(class, ".seti", rawget(class, "set"))
end

for _, scope in ipairs({_G, GameDefine}) do
    for _, value in pairs(scope) do
        if type(value) == "table" and rawget(value, "__gc") then finish(value) end
    end
end
)lua";

/// Whether the type whose metatable is on top of the stack is `base` or derives from it, const or not.
bool isKindOf(lua_State* lua, const char* constBase)
{
    const int top = lua_gettop(lua);
    lua_getfield(lua, LUA_REGISTRYINDEX, "tolua_super");
    lua_pushvalue(lua, top);
    lua_rawget(lua, -2);
    lua_getfield(lua, -1, constBase);
    const bool derives = lua_toboolean(lua, -1);
    lua_settop(lua, top);
    return derives;
}

enum class Kind { Dispatcher, Event, Other };

Kind kindOfHandle(lua_State* lua, int index)
{
    lua_getmetatable(lua, index);
    const Kind kind = isKindOf(lua, "const IEventDispatcher") ? Kind::Dispatcher
                      : isKindOf(lua, "const IEvent")         ? Kind::Event
                                                              : Kind::Other;
    lua_pop(lua, 1);
    return kind;
}

/// tolua++ keeps one handle for each address. This empties the one on top of the stack, pops it and has it forgotten.
void retireHandle(lua_State* lua, void* address)
{
    *static_cast<void**>(lua_touserdata(lua, -1)) = nullptr;
    lua_getmetatable(lua, -1);
    lua_pushliteral(lua, "tolua_ubox");
    lua_rawget(lua, -2);
    lua_pushlightuserdata(lua, address);
    lua_pushnil(lua);
    lua_rawset(lua, -3);
    lua_pop(lua, 3);
}

/// The handle on top of the stack may point into the first argument, which must then live as long as it does.
void holdFirstArgument(lua_State* lua)
{
    if (lua_gettop(lua) < 2 || lua_type(lua, 1) != LUA_TUSERDATA || lua_rawequal(lua, 1, -1))
        return;
    lua_getfield(lua, LUA_REGISTRYINDEX, kWholes);
    lua_pushvalue(lua, -2);
    lua_pushvalue(lua, 1);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

/// `tolua.cast`: nil for an object of another class.
int cast(lua_State* lua)
{
    const char* type = luaL_checkstring(lua, 2);
    tolua_Error ignored;
    const auto is = [&](const char* name) { return tolua_isusertype(lua, 1, name, 0, &ignored) != 0; };
    void* object = lua_type(lua, 1) == LUA_TUSERDATA ? toObject(lua, 1, nullptr) : nullptr;
    const bool fits =
        object && (is(type) || (is("IEventDispatcher") && isInstance(*static_cast<IEventDispatcher*>(object), type)) ||
                   (is("IEvent") && isInstance(*static_cast<IEvent*>(object), type)));
    tolua_pushusertype(lua, fits ? object : nullptr, type);
    return 1;
}

}  // namespace

void openInterface(lua_State* lua)
{
    tolua_Interface_open(lua);
    luaL_loadbuffer(lua, kFinish.data(), kFinish.size(), "=interface");
    lua_pushcfunction(lua, cast);
    lua_newtable(lua);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, LUA_REGISTRYINDEX, kWholes);
    lua_call(lua, 2, 0);
}

int32_t Function::keep() const
{
    return engine::LuaEngine::keepFunction(lua, index);
}

float Number::toFloat() const
{
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

int64_t Number::toInteger() const
{
    if (value >= 0 && value < 0x1p64)
        return static_cast<int64_t>(static_cast<uint64_t>(value));
    return value < 0 && value >= -0x1p63 ? static_cast<int64_t>(value) : 0;
}

void pushObject(lua_State* lua, void* object, const char* type)
{
    tolua_pushusertype(lua, object, type);
    if (!object)
        return;
    const Kind kind = kindOfHandle(lua, -1);
    if (kind == Kind::Other)
        return holdFirstArgument(lua);

    ScriptObjects& objects = ScriptObjects::current();
    if (objects.hasDied(object)) {
        retireHandle(lua, object);
        tolua_pushusertype(lua, object, type);
    }
    // Every bound class has its dispatcher or event as its first base, at the object's own address.
    objects.watch(object, kind == Kind::Dispatcher
                              ? static_cast<IEventDispatcher*>(object)
                              : ScriptMgr::getInstance().getScriptEngine()->findRunningCall(object));
}

void* toObject(lua_State* lua, int index, void* fallback)
{
    void* object = tolua_tousertype(lua, index, fallback);
    const bool dead = object && ScriptObjects::current().hasDied(object) && lua_type(lua, index) == LUA_TUSERDATA &&
                      kindOfHandle(lua, index) != Kind::Other;
    return dead ? nullptr : object;
}

void fail(lua_State* lua, const char* message)
{
    luaL_error(lua, "%s", message);
    __builtin_unreachable();
}

}  // namespace script
