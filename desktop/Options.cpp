/*
 * Turns the command line into settings for the run, or into an exit status when there is nothing
 * to run. CLI11 writes through references into one Options and a few local strings while it
 * parses. After a successful parse the strings become paths and the sign-in, so no half-read value
 * leaves on an error.
 */
#include "desktop/Options.h"

#include "desktop/Version.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace desktop {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

const std::map<std::string, lottaroo::SignIn> kSignIns = {
    {"vorn", lottaroo::SignIn::Vorn},
    {"register", lottaroo::SignIn::VornRegistration},
    {"google", lottaroo::SignIn::GooglePlus},
    {"apple", lottaroo::SignIn::AppleGameCenter},
};

std::filesystem::path defaultDataDirectory()
{
    // The XDG rules want an absolute path here, so a relative or empty value falls through to
    // HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "lottaroo";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/lottaroo";
}

bool readSize(const std::string& text, Options& options)
{
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    char rest = 0;
    // The %c catches leftovers: 1280x720 converts two fields and passes, 1280x720p converts three
    // and fails. Five characters a side cannot overflow an int.
    return std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2 && fits(options.width) &&
           fits(options.height);
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv)
{
    Options options;
    std::string deploymentFile;
    std::string dataDirectory = defaultDataDirectory();
    std::string signIn;

    CLI::App app("Bingo and slots. The mouse is your finger, and Escape is the back key.", "lottaroo");
    app.set_version_flag("--version", std::string("lottaroo ") + kVersionName);
    auto* otherServers =
        app.add_option("--deployment", deploymentFile, "Play on these servers, not on the built-in ones");
    otherServers->type_name("FILE");
    app.add_option("--data-dir", dataDirectory, "Keep the files here, not in $XDG_DATA_HOME/lottaroo")
        ->type_name("DIR");
    app.add_option("--size", "The window's size; 1280x720 unless given")
        ->type_name("WxH")
        ->check(
            [&](const std::string& text) { return readSize(text, options) ? "" : "expected a size such as 1280x720"; });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--mute", options.mute, "Make no sound");
    // Giving this together with --deployment is a parse error.
    app.add_flag("--veteran", options.veteran, "A new account starts with everything unlocked and the guide done")
        ->excludes(otherServers);
    app.add_option("--sign-in", signIn, "Sign in this way, not as last time")->check(CLI::IsMember(kSignIns));
    app.add_flag("--verbose", options.verbose, "Print the whole log");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& outcome) {
        // Help and version also arrive as exceptions; exit prints them and returns 0, and a
        // nonzero status for a real error.
        return app.exit(outcome);
    }

    std::error_code ignored;
    options.deploymentFile = deploymentFile;
    options.dataDirectory = std::filesystem::absolute(dataDirectory, ignored);
    // IsMember has let through nothing but keys of the map, so at() finds the entry.
    if (!signIn.empty())
        options.signIn = kSignIns.at(signIn);
    return options;
}

}  // namespace desktop
