#pragma once

#include <json/value.h>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// Maps plain structures to JSON and back; both the rules and the saved state are such records. A record lists its
/// fields once:
///
///     void fields(auto& io) { io("price", price)("prizes", prizes); }
///
/// A field is a bool, a number, an enumeration, a string, another record, or a vector, deque, set or map of these
/// (map keys are strings or integers).
namespace server::record {

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Sequence = !Map<T> && !std::same_as<T, std::string> && requires(T items) { items.begin(); };

template <class T>
Json::Value write(const T& value);

/// Reads `json` into `value`; a field that is absent keeps its value. A value of the wrong type or range, or a key
/// that names no field, is skipped and described in `problems`, by its path below `path`.
template <class T>
void read(const Json::Value& json, T& value, const std::string& path, std::vector<std::string>& problems);

namespace detail {

struct FieldWriter {
    Json::Value object{Json::objectValue};

    FieldWriter& operator()(const char* key, const auto& value)
    {
        object[key] = write(value);
        return *this;
    }
};

struct FieldReader {
    const Json::Value& object;
    const std::string& path;
    std::vector<std::string>& problems;
    std::vector<std::string> unclaimedKeys = object.getMemberNames();

    FieldReader& operator()(const char* key, auto& value)
    {
        if (std::erase(unclaimedKeys, key) > 0)
            read(object[key], value, path + "." + key, problems);
        return *this;
    }
};

inline bool readKey(const std::string& text, std::string& key)
{
    key = text;
    return true;
}

bool readKey(const std::string& text, std::integral auto& key)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, key);
    return result.ec == std::errc{} && result.ptr == end;
}

template <class T>
bool readScalar(const Json::Value& json, T& value)
{
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!readScalar(json, number))
            return false;
        value = static_cast<T>(number);
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.isString())
            return false;
        value = json.asString();
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.isBool())
            return false;
        value = json.asBool();
    } else if constexpr (std::floating_point<T>) {
        if (!json.isNumeric())
            return false;
        value = static_cast<T>(json.asDouble());
    } else if constexpr (std::signed_integral<T>) {
        if (!json.isInt64() || !std::in_range<T>(json.asInt64()))
            return false;
        value = static_cast<T>(json.asInt64());
    } else {
        if (!json.isUInt64() || !std::in_range<T>(json.asUInt64()))
            return false;
        value = static_cast<T>(json.asUInt64());
    }
    return true;
}

}  // namespace detail

template <class T>
Json::Value write(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        return write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return Json::Value(value);
    } else if constexpr (Map<T>) {
        Json::Value object(Json::objectValue);
        for (const auto& [key, item] : value)
            object[write(key).asString()] = write(item);
        return object;
    } else if constexpr (Sequence<T>) {
        Json::Value array(Json::arrayValue);
        for (const auto& item : value)
            array.append(write<typename T::value_type>(item));
        return array;
    } else {
        detail::FieldWriter writer;
        const_cast<T&>(value).fields(writer);  // One list serves both directions; the writer only reads.
        return std::move(writer.object);
    }
}

template <class T>
void read(const Json::Value& json, T& value, const std::string& path, std::vector<std::string>& problems)
{
    if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        if (!detail::readScalar(json, value))
            problems.push_back(path + " has the wrong type or is out of range");
    } else if constexpr (Sequence<T>) {
        if (!json.isArray())
            return problems.push_back(path + " is not an array");
        value.clear();
        for (Json::ArrayIndex index = 0; index < json.size(); ++index) {
            typename T::value_type item{};
            read(json[index], item, path + "[" + std::to_string(index) + "]", problems);
            value.insert(value.end(), std::move(item));
        }
    } else if (!json.isObject()) {
        problems.push_back(path + " is not an object");
    } else if constexpr (Map<T>) {
        value.clear();
        for (const std::string& name : json.getMemberNames()) {
            if (typename T::key_type key{}; detail::readKey(name, key))
                read(json[name], value[key], path + "." + name, problems);
            else
                problems.push_back(path + "." + name + " is not an integer key");
        }
    } else {
        detail::FieldReader reader{json, path, problems};
        value.fields(reader);
        for (const std::string& key : reader.unclaimedKeys)
            problems.push_back(path + "." + key + " is unknown");
    }
}

}  // namespace server::record
