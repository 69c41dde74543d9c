#pragma once

#include <cstdint>
#include <string>

/// The names of the downloadable packages. Each is a folder of resources, shipped as "<folder>.zip" or built in.
namespace ThemePackages {

std::string theme(int32_t themeResId);
/// The sound package that the theme uses, which may be that of another theme whose music it shares.
std::string sound(int32_t themeResId);
std::string background(int32_t backgroundId);
std::string miniGame(int32_t miniGameId);
std::string script(int32_t miniGameId);

/// The package's file id in the patch lists.
inline std::string fileId(const std::string& folder)
{
    return folder + ".zip";
}

enum class Announce : bool { No, ToHost };

/// Lets relative paths reach into a downloaded zip. False when it is not on the device or cannot be opened.
bool mount(const std::string& fileId, Announce announce);

}  // namespace ThemePackages
