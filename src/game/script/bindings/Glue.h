#pragma once

#include "game/script/bindings/Runtime.h"

#include <tolua++.h>

// For the generated code alone: the conversions of the types that generator.lua adds, and safe forms of tolua++'s own.

inline int expectArgument(bool matches, int index, const char* type, tolua_Error* error)
{
    if (!matches)
        *error = {index, 0, type};
    return matches;
}

inline int tolua_istext(lua_State* lua, int index, int /*optional*/, tolua_Error* error)
{
    return expectArgument(lua_isstring(lua, index), index, "string", error);
}

inline script::Text tolua_totext(lua_State* lua, int index, int /*fallback*/)
{
    return lua_tostring(lua, index);
}

inline void tolua_pushtext(lua_State* lua, std::string_view text)
{
    lua_pushlstring(lua, text.empty() ? "" : text.data(), text.size());
}

inline int tolua_isfunction(lua_State* lua, int index, int /*optional*/, tolua_Error* error)
{
    return expectArgument(lua_isfunction(lua, index), index, "function", error);
}

inline script::Function tolua_tofunction(lua_State* lua, int index, int /*fallback*/)
{
    return {lua, index};
}

#define tolua_tonumber(...) (script::Number{tolua_tonumber(__VA_ARGS__)})
#define tolua_tousertype script::toObject
#define tolua_pushusertype script::pushObject
