#pragma once

#include <cstdint>

/// Keeps a mini game's script from running unless the patch list vouches for its package: the server's list, or the
/// device's own while that has not come.
namespace ScriptPackage {

/// Deletes a package that the list does not name, so that only a built-in script can run in its place.
void discardIfUnlisted(int32_t miniGameId);

/// Mounts the package if its MD5 is the listed one; if not, deletes it and gives false. True for an unlisted one.
[[nodiscard]] bool admit(int32_t miniGameId);

}  // namespace ScriptPackage
