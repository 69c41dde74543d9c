#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Making, hashing and comparing keys and passwords. Texts are lower-case hexadecimal.
namespace server::secrets {

/// Unpredictable, whatever the seed of the game's generator is.
[[nodiscard]] std::string randomText(size_t bytes);

/// The form in which a key or token is stored. Too fast for a password.
[[nodiscard]] std::string digest(std::string_view key);

/// The form in which a password is stored; slow on purpose.
[[nodiscard]] std::string hashPassword(std::string_view password, std::string_view salt);

/// Takes the same time wherever the two differ.
[[nodiscard]] bool equal(std::string_view left, std::string_view right);

}  // namespace server::secrets
