#pragma once

#include <filesystem>

/// The root of the checkout.
std::filesystem::path sourceDirectory();

/// The preset's build folder. Programs are in its bin/.
std::filesystem::path buildDirectory();

/// What the content builder made: assets/ is built in, cdn/ is served.
std::filesystem::path contentDirectory();
