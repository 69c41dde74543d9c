#pragma once

/// The value that a map holds for the key; null when there is none.
template <class Map>
[[nodiscard]] auto* findValue(Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

/// The value that a map holds for the key, or else a shared default-made one.
template <class Map>
[[nodiscard]] const typename Map::mapped_type& valueOrEmpty(const Map& map, const typename Map::key_type& key)
{
    static const typename Map::mapped_type empty{};
    const auto* value = findValue(map, key);
    return value ? *value : empty;
}
