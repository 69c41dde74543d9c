#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Posted when a new GL context has taken the place of a lost one.
inline constexpr std::string_view kContextRestored = "gl_context_restored";

/// Passes named notifications to their observers, at once and in the order in which these were added.
class NotificationCenter {
public:
    static NotificationCenter& getInstance();

    /// `observer` only identifies the callback, which takes the place of its earlier one for that name.
    void addObserver(const void* observer, std::string_view name, std::function<void()> callback);
    /// Safe from inside a callback: the observer is not called any more.
    void removeObserver(const void* observer, std::string_view name);
    void post(std::string_view name);

private:
    struct Observation {
        const void* observer;
        std::string name;
        std::function<void()> callback;
    };

    NotificationCenter() = default;

    std::vector<std::shared_ptr<Observation>> m_observations;
};

}  // namespace engine
