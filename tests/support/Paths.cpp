#include "support/Paths.h"

std::filesystem::path sourceDirectory()
{
    return LOTTAROO_SOURCE_DIR;
}

std::filesystem::path buildDirectory()
{
    return LOTTAROO_BINARY_DIR;
}

std::filesystem::path contentDirectory()
{
    return buildDirectory() / "content";
}

std::filesystem::path screenshotPath(const std::string& name)
{
    return sourceDirectory() / "build/screenshots" / (name + ".png");
}
