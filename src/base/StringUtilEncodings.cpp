/*
 * Converts between UTF-8, UTF-16 and UTF-32, cuts and splits text at character boundaries, and
 * packs data with zlib or base64. UTF-32 is the meeting point: decoding replaces malformed bytes,
 * encoding replaces code points that UTF-8 cannot hold, and the UTF-16 functions rely on these.
 * splitUTFStr instead stops at the first malformed byte. compressData and uncompressData must
 * agree on the four length bytes before the stream.
 */
#include "base/StringUtil.h"

#include "base/Base64.h"

#include <utf8.h>
#include <zlib.h>

#include <iterator>

// Only utfcpp's unchecked functions are used, on text that was first made valid: the checked ones throw.

namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr size_t kLengthPrefixBytes = 4;
constexpr size_t kShortestCompressedData = 9;
constexpr uint64_t kBestDeflateRatio = 1032;

bool isContinuationByte(char byte)
{
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

std::string_view validPrefix(std::string_view text)
{
    return {text.begin(), utf8::find_invalid(text.begin(), text.end())};
}

bool isLeadSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

namespace StringUtil {

std::u32string utf8to32(std::string_view text)
{
    std::u32string codePoints;
    utf8to32(text, codePoints);
    return codePoints;
}

void utf8to32(std::string_view text, std::u32string& codePoints)
{
    codePoints.clear();
    while (true) {
        const std::string_view valid = validPrefix(text);
        utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
        text.remove_prefix(valid.size());
        if (text.empty())
            return;

        codePoints += kReplacement;
        // The first byte always goes, even a continuation byte, so the outer loop advances. The
        // continuation bytes behind it belong to the same damage and share one U+FFFD: E4 BD 41
        // gives U+FFFD and "A".
        do
            text.remove_prefix(1);
        while (!text.empty() && isContinuationByte(text.front()));
    }
}

std::string utf32to8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t codePoint : text) {
        // unchecked::append would encode surrogates and too large values as they are.
        const bool valid = codePoint <= 0x10FFFF && !isLeadSurrogate(codePoint) && !isTrailSurrogate(codePoint);
        utf8::unchecked::append(valid ? codePoint : kReplacement, std::back_inserter(bytes));
    }
    return bytes;
}

std::u16string utf8to16(std::string_view text)
{
    const std::string valid = utf32to8(utf8to32(text));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string utf16to8(std::u16string_view text)
{
    std::u32string codePoints;
    for (const char32_t unit : text) {
        // A pair joins into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        // Surrogates without a partner stay as they are, and utf32to8 replaces them.
        if (isTrailSurrogate(unit) && !codePoints.empty() && isLeadSurrogate(codePoints.back()))
            codePoints.back() = 0x10000 + ((codePoints.back() - 0xD800) << 10) + (unit - 0xDC00);
        else
            codePoints += unit;
    }
    return utf32to8(codePoints);
}

std::string_view cutAtCodePoint(std::string_view text, size_t maxBytes)
{
    // text[maxBytes] is the first byte cut off; if it continues a character, the cut lies inside
    // one and moves back.
    while (maxBytes > 0 && maxBytes < text.size() && isContinuationByte(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

std::vector<std::string> splitUTFStr(std::string_view text, size_t minimum, size_t maximum, std::u32string_view breaks)
{
    std::vector<std::string> pieces;
    std::u32string piece;
    for (const char32_t codePoint : utf8to32(validPrefix(text.substr(0, text.find('\0'))))) {
        piece += codePoint;
        const bool isBreak = breaks.find(codePoint) != std::u32string_view::npos;
        // With minimum 2, maximum 4 and a space as break, "ab cdefg" gives "ab ", "cdef" and "g";
        // the break stays with its piece, and the last piece may be shorter than the minimum.
        if (piece.size() >= maximum || (isBreak && piece.size() >= minimum)) {
            pieces.push_back(utf32to8(piece));
            piece.clear();
        }
    }
    if (!piece.empty())
        pieces.push_back(utf32to8(piece));
    return pieces;
}

std::optional<std::string> compressData(std::string_view data)
{
    if (data.size() > UINT32_MAX)
        return std::nullopt;

    // compressBound gives the worst case; compress then sets size to the length used, to which the
    // string is cut.
    uLongf size = compressBound(data.size());
    std::string packed(kLengthPrefixBytes + size, '\0');
    for (size_t i = 0; i < kLengthPrefixBytes; ++i)
        packed[i] = static_cast<char>(data.size() >> (8 * i));
    if (compress(reinterpret_cast<Bytef*>(&packed[kLengthPrefixBytes]), &size, asBytes(data).data(), data.size()) !=
        Z_OK)
        return std::nullopt;
    packed.resize(kLengthPrefixBytes + size);
    return packed;
}

std::optional<std::string> uncompressData(std::string_view data)
{
    if (data.size() < kShortestCompressedData)
        return std::nullopt;

    uint32_t claimedSize = 0;
    for (size_t i = 0; i < kLengthPrefixBytes; ++i)
        claimedSize |= uint32_t{asBytes(data)[i]} << (8 * i);
    const auto stream = asBytes(data).subspan(kLengthPrefixBytes);
    // Refuses an impossible claim before memory is reserved for it: 5 stream bytes can hold at
    // most 5160.
    if (claimedSize > stream.size() * kBestDeflateRatio)
        return std::nullopt;

    // One spare byte shows a stream that is longer than claimed, also when the claim is 0.
    std::string plain(size_t{claimedSize} + 1, '\0');
    uLongf size = plain.size();
    if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &size, stream.data(), stream.size()) != Z_OK ||
        size != claimedSize)
        return std::nullopt;
    plain.pop_back();
    return plain;
}

std::optional<std::string> xorBase64String(std::string_view base64Text, std::string_view key)
{
    std::string bytes = base64_decode(base64Text);
    // An empty key would make i % key.size() divide by zero.
    if (key.empty() || bytes.empty())
        return std::nullopt;
    // XOR undoes itself, so a second call with the same key restores the data.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= key[i % key.size()];
    return base64_encode(bytes);
}

}  // namespace StringUtil
