/*
 * Wraps an OpenSSL digest context that is ready for data from construction on. The static helpers
 * each use a fresh object, feed it and finish it.
 */
#include "base/Md5.h"

#include "base/FileUtil.h"
#include "base/Hex.h"
#include "base/StringUtil.h"

#include <openssl/evp.h>

#include <array>

std::string Md5::of(std::string_view data)
{
    Md5 digest;
    digest.update(data);
    return digest.finish();
}

std::string Md5::of(std::span<const uint8_t> data)
{
    return of(asText(data));
}

std::optional<std::string> Md5::ofFile(const std::string& path)
{
    Md5 digest;
    // A read that fails midway has already fed some pieces, so the partial digest is dropped.
    if (!FileUtil::readDiskFileInPieces(path, [&](std::string_view piece) { digest.update(piece); }))
        return std::nullopt;
    return digest.finish();
}

Md5::Md5() : m_context(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
{
    EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr);
}

void Md5::update(std::string_view data)
{
    EVP_DigestUpdate(m_context.get(), data.data(), data.size());
}

std::string Md5::finish()
{
    std::array<uint8_t, 16> digest{};
    EVP_DigestFinal_ex(m_context.get(), digest.data(), nullptr);
    // A finished context must be initialised again before it takes more data; the null type keeps
    // MD5 selected.
    EVP_DigestInit_ex(m_context.get(), nullptr, nullptr);
    return toHex(digest);
}
