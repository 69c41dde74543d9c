#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

/// An MD5 digest (RFC 1321) that is fed piece by piece. Digests are 32 lower-case hexadecimal digits.
class Md5 {
public:
    static std::string of(std::string_view data);
    static std::string of(std::span<const uint8_t> data);
    /// Reads the file in pieces; nothing when it cannot be read.
    static std::optional<std::string> ofFile(const std::string& path);

    Md5();
    void update(std::string_view data);
    /// The digest of everything fed so far; the object then starts again.
    std::string finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};
