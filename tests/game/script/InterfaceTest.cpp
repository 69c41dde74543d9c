#include "ScriptTest.h"

#include "engine/LuaEngine.h"
#include "support/Paths.h"

#include <gmock/gmock.h>
#include <lua.hpp>

namespace {

/// Adds "class.name" for each function of the table on top of the stack that is not a key of `called`.
void addUncalled(lua_State* lua, std::string_view owner, int called, std::vector<std::string>& uncalled)
{
    for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) {
        if (lua_type(lua, -2) != LUA_TSTRING || !lua_isfunction(lua, -1))
            continue;
        const std::string_view name = lua_tostring(lua, -2);
        lua_pushvalue(lua, -1);
        lua_rawget(lua, called);
        if (!lua_toboolean(lua, -1) && !name.starts_with('.') && !name.starts_with('_') && name != "new_local")
            uncalled.push_back(std::string(owner) + "." + std::string(name));
        lua_pop(lua, 1);
    }
}

/// Every bound function that the sweep has not called. The registry holds each class's table under its name.
std::vector<std::string> uncalledFunctions(lua_State* lua)
{
    std::vector<std::string> uncalled;
    lua_getglobal(lua, "called");
    const int called = lua_gettop(lua);
    for (lua_pushnil(lua); lua_next(lua, LUA_REGISTRYINDEX) != 0; lua_pop(lua, 1)) {
        if (lua_type(lua, -2) != LUA_TSTRING || !lua_istable(lua, -1))
            continue;
        lua_pushvalue(lua, -1);
        lua_rawget(lua, LUA_REGISTRYINDEX);
        const bool isClass = lua_rawequal(lua, -1, -3);
        lua_pop(lua, 1);
        if (isClass)
            addUncalled(lua, lua_tostring(lua, -2), called, uncalled);
    }
    lua_getglobal(lua, "luautil");
    addUncalled(lua, "luautil", called, uncalled);
    lua_settop(lua, called - 1);
    return uncalled;
}

}  // namespace

TEST_F(ScriptTest, EveryBoundNameWorks)
{
    ASSERT_TRUE(scripts.runScriptFile(sourceDirectory() / "tests/game/script/sweep.lua")) << lastLogLine();
    game.runFor(0.2);
    EXPECT_TRUE(game.logged("the sweep has ended")) << lastLogLine();
    EXPECT_FALSE(game.logged("script error"));
    EXPECT_THAT(uncalledFunctions(scripts.getScriptEngine()->state()), testing::IsEmpty());

    // No game is under way and no slot theme is loaded, so some calls are refused and some pictures are not there.
    game.takeAssertErrors();
    game.takeMissingContent();
}
