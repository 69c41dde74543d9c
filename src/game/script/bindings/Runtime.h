#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

struct lua_State;

/// How values cross between Lua and the bound functions.
///
/// A Lua error jumps over C++ frames without destroying anything, so no type of an argument has a destructor.
namespace script {

/// Registers every class, function and constant of the package files.
void openInterface(lua_State* lua);

/// A string argument. It is never null.
using Text = const char*;
/// A string result.
using String = std::string;

/// A function argument: where it stands on the stack.
struct Function {
    lua_State* lua;
    int index;

    /// Keeps the function under a new reference.
    int32_t keep() const;
};

/// A number argument. It converts to any arithmetic type without undefined behaviour: integers are truncated and then
/// wrap round, and what no `float` can hold becomes 0.
struct Number {
    double value;

    template <class T>
    explicit operator T() const
    {
        if constexpr (std::is_floating_point_v<T>)
            return toFloat();
        else
            return static_cast<T>(toInteger());
    }

private:
    float toFloat() const;
    int64_t toInteger() const;
};

/// Pushes an object under the name of its type; nil for null. From then on its death is noticed.
void pushObject(lua_State* lua, void* object, const char* type);
/// Null for nil, and for a window, an action or an event that is no more.
void* toObject(lua_State* lua, int index, void* fallback);

/// Whether a file that a script names is the game's content: a path that stays in the folder that it is read in, and
/// so in a package or among the built-in assets. Another is refused with a log line, and the call then does what it
/// does for a missing file.
[[nodiscard]] bool isContentPath(Text path);

/// Raises a Lua error that says where the script was.
[[noreturn]] void fail(lua_State* lua, const char* message);

}  // namespace script
