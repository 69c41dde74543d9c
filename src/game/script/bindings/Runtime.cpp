#include "game/script/bindings/Runtime.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "engine/LuaEngine.h"
#include "game/script/ScriptMgr.h"
#include "game/script/ScriptObjects.h"
#include "game/script/bindings/Casts.h"

#include <tolua++.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

/// Generated from Interface.pkg.
int tolua_Interface_open(lua_State* lua);

namespace script {
namespace {

/// The registry's weak table from a field's handle to the value that the field lies in.
constexpr const char* kWholes = "wholes of parts";

// What a package file cannot say. It runs before any script, gets the checked cast, the table of wholes and the
// function that lets a stand-in pass for its class, and gives back the stand-ins by class.
//
// tolua++ makes each class table the metatable of its objects, with the collector, `__gc` and the table of handles
// in it. So a script never sees one: a global names an empty stand-in that reads through to the class, and hides
// whatever tolua++ keeps for itself.
constexpr std::string_view kFinish = R"lua(
local cast, wholes, standFor = ...
-- Scripts may change the libraries, so what runs later keeps its own copies.
local error, find, getmetatable, rawget, rawset, type, typeName =
    error, string.find, getmetatable, rawget, rawset, type, tolua.type
setmetatable(wholes, {__mode = "k"})
tolua = {cast = cast, type = typeName}

local function leaveToCollector() end

local function finish(class)
    -- The collector frees values, and the end of the script frees actions and windows, however they were made.
    local make = rawget(class, "new_local") or rawget(class, "new")
    for _, name in ipairs({"new", "new_local", ".call"}) do rawset(class, name, make) end
    rawset(class, "delete", make and leaveToCollector)
    rawset(class, ".geti", rawget(class, "get"))
    rawset(class, ".seti", rawget(class, "set"))
end

local function isClass(value) return type(value) == "table" and rawget(value, "__gc") ~= nil end

local classes = {}
local function gather(scope)
    for _, value in pairs(scope) do
        if isClass(value) and not classes[value] then
            classes[value] = true
            gather(value)
        end
    end
end
gather(_G)

local function isOwn(key)
    return type(key) ~= "string" or find(key, "^%.") or find(key, "^__") or find(key, "^tolua_")
end

local function changeNothing() error("the game's classes cannot be changed", 2) end

local standIns = {}
for class in pairs(classes) do
    finish(class)
    standIns[class] = {}
end
for class, standIn in pairs(standIns) do
    local make = rawget(class, ".call")
    setmetatable(standIn, {
        __index = function(_, key)
            if isOwn(key) then return nil end
            local value = class[key]
            if type(value) == "table" then return standIns[value] end
            return value
        end,
        __newindex = changeNothing,
        __call = function(self, ...)
            if not make then error("a " .. typeName(self) .. " cannot be made", 2) end
            return make(self, ...)
        end,
        __metatable = standIns[getmetatable(class)] or false,
    })
    standFor(standIn, class)
end
for name, value in pairs(_G) do
    if standIns[value] then rawset(_G, name, standIns[value]) end
end
return standIns
)lua";

/// Keys that tolua++ keeps for itself in its metatables: collectors, accessors, handles and metamethods.
bool isOwnKey(lua_State* lua, int index)
{
    if (lua_type(lua, index) != LUA_TSTRING)
        return false;
    const std::string_view key = lua_tostring(lua, index);
    return key.starts_with('.') || key.starts_with("__") || key.starts_with("tolua_");
}

/// An object's `__index`: what its class's gives, but for tolua++'s own keys and its tables.
int guardedIndex(lua_State* lua)
{
    if (isOwnKey(lua, 2)) {
        lua_pushnil(lua);
        return 1;
    }
    lua_settop(lua, 2);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, 2, 1);
    if (lua_istable(lua, -1))
        lua_pushnil(lua);
    return 1;
}

/// Lets the stand-in at 1 pass wherever tolua++ asks for the class table at 2, which names the class in the registry.
int standFor(lua_State* lua)
{
    lua_pushvalue(lua, 1);
    lua_pushvalue(lua, 2);
    lua_rawget(lua, LUA_REGISTRYINDEX);
    lua_rawset(lua, LUA_REGISTRYINDEX);
    return 0;
}

/// Whether the table at `index` is the metatable of a bound type, which the registry keeps under the type's name.
const char* boundTypeOf(lua_State* lua, int index)
{
    if (!lua_istable(lua, index))
        return nullptr;
    lua_pushvalue(lua, index);
    lua_rawget(lua, LUA_REGISTRYINDEX);
    const char* name = lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : nullptr;
    lua_pop(lua, 1);
    return name;
}

/// Gives the metatable on top of the stack, of the type `name`, its guarded `__index`, and has `getmetatable` give its
/// class's stand-in in its place.
void seal(lua_State* lua, std::string_view name, int standIns)
{
    lua_pushliteral(lua, "__index");
    lua_pushvalue(lua, -1);
    lua_rawget(lua, -3);
    lua_pushcclosure(lua, guardedIndex, 1);
    lua_rawset(lua, -3);

    lua_pushliteral(lua, "__metatable");
    const std::string_view className = name.starts_with("const ") ? name.substr(6) : name;
    lua_pushlstring(lua, className.data(), className.size());
    lua_rawget(lua, LUA_REGISTRYINDEX);
    lua_rawget(lua, standIns);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        lua_pushboolean(lua, false);
    }
    lua_rawset(lua, -3);
}

/// Seals the metatable of every bound type, const or not. tolua++'s common base of classes is none.
void sealAll(lua_State* lua, int standIns)
{
    std::vector<std::string> names;
    for (lua_pushnil(lua); lua_next(lua, LUA_REGISTRYINDEX) != 0; lua_pop(lua, 1)) {
        if (lua_type(lua, -2) != LUA_TSTRING)
            continue;
        const char* name = boundTypeOf(lua, -1);
        if (name && std::string_view(name) == lua_tostring(lua, -2) && std::string_view(name) != "tolua_commonclass")
            names.emplace_back(name);
    }
    for (const std::string& name : names) {
        lua_getfield(lua, LUA_REGISTRYINDEX, name.c_str());
        seal(lua, name, standIns);
        lua_pop(lua, 1);
    }
}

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
    lua_pushcfunction(lua, standFor);
    lua_call(lua, 3, 1);
    sealAll(lua, lua_gettop(lua));
    lua_pop(lua, 1);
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

bool isContentPath(Text path)
{
    // An empty path names no file, and is no threat.
    if (*path == '\0' || FileUtil::staysInFolder(path))
        return true;
    LogUtil::error("A script named %s, which is not a file of the game", path);
    return false;
}

void fail(lua_State* lua, const char* message)
{
    luaL_error(lua, "%s", message);
    __builtin_unreachable();
}

}  // namespace script
