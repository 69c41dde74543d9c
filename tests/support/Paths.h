#pragma once

#include <filesystem>
#include <string>

/// The root of the checkout.
std::filesystem::path sourceDirectory();

/// Where `scripts/screenshots` collects the pictures: build/screenshots in the checkout.
std::filesystem::path screenshotDirectory();

/// build/screenshots/<name>.png in the checkout.
std::filesystem::path screenshotPath(const std::string& name);

/// The preset's build folder. Programs are in its bin/.
std::filesystem::path buildDirectory();

/// What the content builder made: assets/ is built in, cdn/ is served.
std::filesystem::path contentDirectory();
