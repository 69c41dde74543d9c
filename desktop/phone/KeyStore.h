#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// Stands in for a phone's secure key storage: AES-256-GCM under a key in a file that only its owner can read. The
/// key is made when it is first needed.
class KeyStore {
public:
    explicit KeyStore(std::string keyFile) : m_keyFile(std::move(keyFile)) {}

    /// The nonce, the cipher text and the tag; nothing when there is no key and none can be kept.
    std::optional<std::string> seal(std::string_view secret) const;
    /// Nothing when the bytes were altered or sealed under another key.
    std::optional<std::string> open(std::string_view sealed) const;

private:
    std::string m_keyFile;
};

/// The `size` random bytes kept in a file of mode 0600, which is made if it does not hold them. Nothing when it cannot
/// be written.
std::optional<std::string> loadOrCreateSecret(const std::string& path, size_t size);

}  // namespace desktop
