#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

/// A read-only place in a JSON document that never throws, whatever shape the document has.
///
/// A place that does not exist is "absent", as is everything below it, so lookups chain freely:
/// `JsonValue::parse(body)["result"]["0"]["m_id"].asInt64()`. Each value keeps its document alive.
class JsonValue {
public:
    /// Absent when the text is not JSON.
    static JsonValue parse(std::string_view text);

    JsonValue() = default;

    /// False when absent or null.
    explicit operator bool() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;

    JsonValue operator[](std::string_view key) const;
    JsonValue at(size_t index) const;
    /// The number of elements or members; 0 for anything else.
    size_t size() const;
    /// The elements of an array; none for anything else.
    std::vector<JsonValue> elements() const;
    /// The member names of an object, sorted; none for anything else.
    std::vector<std::string> keys() const;

    // Services quote numbers at will, so scalars convert: 7 reads as "7", "7" as 7, true as 1. What is absent, null,
    // a container, out of range or no number gives the fallback.

    std::string asString(std::string_view fallback = {}) const;
    int32_t asInt(int32_t fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;

private:
    JsonValue child(const Json::Value* value) const;

    std::shared_ptr<const Json::Value> m_value;
};
