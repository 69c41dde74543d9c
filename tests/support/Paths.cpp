/*
 * Derives each folder from two paths fixed at compile time; the screenshots lie under the source
 * folder, whichever build folder is in use.
 */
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

std::filesystem::path screenshotDirectory()
{
    return sourceDirectory() / "build/screenshots";
}

std::filesystem::path screenshotPath(const std::string& name)
{
    return screenshotDirectory() / (name + ".png");
}
