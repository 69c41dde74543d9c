/*
 * Parses text with JsonCpp and hands out places in the resulting tree. An absent place is simply a
 * null pointer. Lookups check the container's type before they touch it, and a miss yields another
 * absent place. The number and boolean readers try the value's text first where that is exact,
 * then fall back on asDouble().
 */
#include "base/JsonValue.h"

#include <json/json.h>

#include <charconv>
#include <optional>
#include <utility>

namespace {

// Succeeds only when the number uses up the whole text: as an integer "12" gives 12, while "12a",
// "12.5" and an empty text give nothing.
template <typename Number>
std::optional<Number> parseWhole(const std::string& text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

JsonValue JsonValue::parse(std::string_view text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    auto root = std::make_shared<Json::Value>();
    JsonValue document;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), root.get(), nullptr))
            document.m_value = std::move(root);
    } catch (const Json::Exception&) {  // NOLINT(bugprone-empty-catch)
        // Nested too deeply: as good as malformed.
    }
    return document;
}

JsonValue::operator bool() const
{
    return m_value && !m_value->isNull();
}

bool JsonValue::isObject() const
{
    return m_value && m_value->isObject();
}

bool JsonValue::isArray() const
{
    return m_value && m_value->isArray();
}

bool JsonValue::isString() const
{
    return m_value && m_value->isString();
}

bool JsonValue::isNumber() const
{
    return m_value && m_value->isNumeric();
}

JsonValue JsonValue::operator[](std::string_view key) const
{
    return child(isObject() ? m_value->find(key.data(), key.data() + key.size()) : nullptr);
}

JsonValue JsonValue::at(size_t index) const
{
    // The bound is checked before the index is narrowed, so a huge one cannot wrap round to an
    // element that exists.
    return child(isArray() && index < size() ? &(*m_value)[static_cast<Json::ArrayIndex>(index)] : nullptr);
}

size_t JsonValue::size() const
{
    return m_value ? m_value->size() : 0;
}

std::vector<JsonValue> JsonValue::elements() const
{
    std::vector<JsonValue> values;
    if (isArray()) {
        for (const Json::Value& element : *m_value)
            values.push_back(child(&element));
    }
    return values;
}

std::vector<std::string> JsonValue::keys() const
{
    return isObject() ? m_value->getMemberNames() : std::vector<std::string>();
}

std::string JsonValue::asString(std::string_view fallback) const
{
    return *this && !isObject() && !isArray() ? m_value->asString() : std::string(fallback);
}

int32_t JsonValue::asInt(int32_t fallback) const
{
    const int64_t value = asInt64(fallback);
    return std::in_range<int32_t>(value) ? static_cast<int32_t>(value) : fallback;
}

int64_t JsonValue::asInt64(int64_t fallback) const
{
    // Exact where it can be: a double cannot hold every player id.
    if (const auto whole = parseWhole<int64_t>(asString()))
        return *whole;
    // 2^63 is the first double above the int64_t range, so it also serves as the mark for "no
    // number": the strict comparison below refuses it. "7.9" gets here and is cut to 7, and a NaN
    // fails the comparisons.
    constexpr double kLimit = 0x1p63;
    const double number = asDouble(kLimit);
    return number > -kLimit && number < kLimit ? static_cast<int64_t>(number) : fallback;
}

double JsonValue::asDouble(double fallback) const
{
    if (isNumber() || (m_value && m_value->isBool()))
        return m_value->asDouble();
    return parseWhole<double>(asString()).value_or(fallback);
}

bool JsonValue::asBool(bool fallback) const
{
    const std::string text = asString();
    if (text == "true" || text == "false")
        return text == "true";
    // The fallback travels through as 1 or 0 and so comes back unchanged when the text is no
    // number; "2" gives true, "0" false.
    return asDouble(fallback) != 0;
}

// The new pointer shares ownership of the whole document but points at the child, so the child
// outlives the place it came from.
JsonValue JsonValue::child(const Json::Value* value) const
{
    JsonValue place;
    if (value)
        place.m_value = {m_value, value};
    return place;
}
