#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Two lower-case digits for each byte.
std::string toHex(std::span<const uint8_t> bytes);

/// Takes digits of either case, with white space between the bytes. Nothing for any other text.
std::optional<std::vector<uint8_t>> fromHex(std::string_view text);
