#pragma once

#include <cstdint>
#include <string>
#include <variant>

/// One persistent value and the key under which the user defaults hold it. Its type is that of its first value.
struct SettingInfo {
    using Value = std::variant<bool, int32_t, std::string, int64_t>;

    std::string key;
    Value value;

    /// Takes the stored value; keeps the present one when nothing is stored.
    void load();
    /// Writes the value and flushes the store.
    void save() const;
};
