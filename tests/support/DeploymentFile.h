#pragma once

#include <filesystem>
#include <string>

/// Writes a deployment file whose services are all at `base`, and returns its path. By default nobody listens there.
std::filesystem::path writeDeploymentFile(const std::filesystem::path& directory,
                                          const std::string& base = "http://127.0.0.1:1");
