#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A little-endian gettext catalogue that translates each first text into the second.
std::string msgCatalogue(const std::vector<std::pair<std::string_view, std::string_view>>& entries);
