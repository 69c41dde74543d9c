/*
 * Keeps one flat list of callbacks, found by observer and name, and posts over a copy of it, so
 * that callbacks may add and remove observers meanwhile.
 */
#include "engine/NotificationCenter.h"

#include "engine/Immortal.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::getInstance()
{
    static Immortal<NotificationCenter> instance = new NotificationCenter;
    return *instance;
}

void NotificationCenter::addObserver(const void* observer, std::string_view name, std::function<void()> callback)
{
    removeObserver(observer, name);
    m_observations.push_back(
        std::make_shared<Observation>(Observation{observer, std::string(name), std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* observer, std::string_view name)
{
    std::erase_if(m_observations,
                  [&](const auto& entry) { return entry->observer == observer && entry->name == name; });
}

void NotificationCenter::post(std::string_view name)
{
    // The copy shares each entry, so a callback that removes itself stays alive while it runs; the
    // search skips entries removed since.
    for (const auto& entry : std::vector(m_observations)) {
        if (entry->name == name && std::ranges::find(m_observations, entry) != m_observations.end())
            entry->callback();
    }
}

}  // namespace engine
