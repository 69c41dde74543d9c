/*
 * Wraps OpenSSL's random generator, SHA-256 and scrypt, and returns their bytes as hexadecimal
 * text. A failure in any of the three ends the process.
 */
#include "server/Secrets.h"

#include "base/Hex.h"
#include "base/LogUtil.h"
#include "base/StringUtil.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace server::secrets {
namespace {

using Hash = std::array<uint8_t, SHA256_DIGEST_LENGTH>;

// With a block size of 8, scrypt fills 128 * 16384 * 8 bytes, or 16 MiB, for each hash. Neither
// number is kept in the result, so changing one makes the stored password hashes stop matching.
constexpr uint64_t kScryptCost = 1 << 14;
constexpr uint64_t kScryptBlockSize = 8;

/// Going on would hand out or accept a secret made of zeros.
void require(bool succeeded)
{
    if (succeeded)
        return;
    LogUtil::error("server: the cryptography library failed");
    std::abort();
}

}  // namespace

std::string randomText(size_t bytes)
{
    std::vector<uint8_t> random(bytes);
    require(RAND_bytes(random.data(), static_cast<int>(random.size())) == 1);
    return toHex(random);
}

std::string digest(std::string_view key)
{
    Hash hash;
    require(SHA256(asBytes(key).data(), key.size(), hash.data()) != nullptr);
    return toHex(hash);
}

std::string hashPassword(std::string_view password, std::string_view salt)
{
    Hash hash;
    require(EVP_PBE_scrypt(password.data(), password.size(), asBytes(salt).data(), salt.size(), kScryptCost,
                           kScryptBlockSize, 1, 0, hash.data(), hash.size()) == 1);
    return toHex(hash);
}

bool equal(std::string_view left, std::string_view right)
{
    // `CRYPTO_memcmp` reads the same count of bytes from both sides, so the sizes must be compared
    // first.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace server::secrets
