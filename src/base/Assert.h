#pragma once

#include <source_location>

/// The title of the box that reports a broken invariant.
inline constexpr const char* kAssertBoxTitle = "Assert error";

/// Logs the place and shows it in the host's "Assert error" box. Execution goes on.
void showAssertError(std::source_location where = std::source_location::current());

/// Reports a broken invariant that the code survives. It yields the condition, so that the caller can back out:
/// `if (!GAME_ASSERT(child)) return false;`. Checked in every build.
#define GAME_ASSERT(condition) checkInvariant(static_cast<bool>(condition))

inline bool checkInvariant(bool holds, std::source_location where = std::source_location::current())
{
    if (!holds)
        showAssertError(where);
    return holds;
}
