#include "phone/KeyStore.h"

#include "base/AtomicFile.h"
#include "base/FileUtil.h"
#include "base/StringUtil.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace desktop {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

enum Direction { kDecrypt = 0, kEncrypt = 1 };

uint8_t* writable(std::string& bytes)
{
    return reinterpret_cast<uint8_t*>(bytes.data());
}

std::optional<std::string> randomBytes(size_t size)
{
    std::string bytes(size, '\0');
    if (RAND_bytes(writable(bytes), static_cast<int>(size)) != 1)
        return std::nullopt;
    return bytes;
}

/// Encrypting fills `tag`; decrypting checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    std::string output(input.size(), '\0');
    int size = 0;
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, asBytes(key).data(), asBytes(nonce).data(), direction) &&
        EVP_CipherUpdate(cipher, writable(output), &size, asBytes(input).data(), static_cast<int>(input.size())) &&
        (direction == kEncrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data())) &&
        EVP_CipherFinal_ex(cipher, writable(output) + size, &size) &&
        (direction == kDecrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()));
    if (!succeeded)
        return std::nullopt;
    return output;
}

}  // namespace

std::optional<std::string> KeyStore::seal(std::string_view secret) const
{
    const auto key = loadOrCreateSecret(m_keyFile, kKeyBytes);
    const auto nonce = randomBytes(kNonceBytes);
    std::string tag(kTagBytes, '\0');
    const auto cipherText = key && nonce ? runCipher(kEncrypt, *key, *nonce, secret, tag) : std::nullopt;
    if (!cipherText)
        return std::nullopt;
    return *nonce + *cipherText + tag;
}

std::optional<std::string> KeyStore::open(std::string_view sealed) const
{
    const auto key = loadOrCreateSecret(m_keyFile, kKeyBytes);
    if (!key || sealed.size() < kNonceBytes + kTagBytes)
        return std::nullopt;
    std::string tag(sealed.substr(sealed.size() - kTagBytes));
    sealed.remove_suffix(kTagBytes);
    return runCipher(kDecrypt, *key, sealed.substr(0, kNonceBytes), sealed.substr(kNonceBytes), tag);
}

std::optional<std::string> loadOrCreateSecret(const std::string& path, size_t size)
{
    if (auto kept = FileUtil::readDiskFile(path); kept && kept->size() == size)
        return kept;
    auto secret = randomBytes(size);
    if (!secret || !AtomicFile::write(path, *secret, AtomicFile::kOwnerOnlyMode))
        return std::nullopt;
    return secret;
}

}  // namespace desktop
