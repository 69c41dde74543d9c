#pragma once

#include <string>
#include <string_view>

/// The Base64 text (RFC 4648, padded) of any bytes.
std::string base64_encode(std::string_view bytes);

/// Decodes up to the first "=" or other character outside the alphabet. Padding is optional.
std::string base64_decode(std::string_view text);
