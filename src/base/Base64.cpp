#include "base/Base64.h"

#include "base/StringUtil.h"

#include <openssl/evp.h>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64_encode(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), asBytes(bytes).data(), static_cast<int>(bytes.size()));
    text.pop_back();  // The encoder's terminator.
    return text;
}

std::string base64_decode(std::string_view text)
{
    // The decoder takes whole groups only: fill the last with zero digits, then drop the bytes that they made.
    std::string digits(text.substr(0, text.find_first_not_of(kAlphabet)));
    const size_t size = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, kAlphabet.front());

    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<uint8_t*>(bytes.data()), asBytes(digits).data(), static_cast<int>(digits.size()));
    bytes.resize(size);
    return bytes;
}
