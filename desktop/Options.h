#pragma once

#include "android/Bridge.h"

#include <filesystem>
#include <optional>
#include <variant>

namespace desktop {

/// The command line of `lottaroo`.
struct Options {
    std::filesystem::path deploymentFile;  ///< Empty to run the local servers in this process.
    std::filesystem::path dataDirectory;   ///< Absolute.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool mute = false;
    bool veteran = false;
    bool verbose = false;
    std::optional<lottaroo::SignIn> signIn;
};

/// The options; or, once the help, the version or an error has been printed, the program's exit status.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
