#pragma once

#include "support/UiRig.h"

#include <gmock/gmock.h>

#include <functional>

/// The ways in which a window changes the colours of what it draws: half alpha, a tint with no green, and a colour
/// transform with no green.
struct WindowLook {
    const char* name;
    std::function<void(IWindow&)> apply;
};

inline const std::vector<WindowLook>& colourChangingLooks()
{
    static const std::vector<WindowLook> looks = [] {
        Matrix noGreen(1);
        noGreen[1][1] = 0;
        return std::vector<WindowLook>{
            {"half alpha", [](IWindow& w) { w.setAlpha(0.5f); }},
            {"a tint", [](IWindow& w) { w.setTintColor({1, 0, 1, 1}); }},
            {"a colour transform", [noGreen](IWindow& w) { w.setColorTransform(noGreen); }},
        };
    }();
    return looks;
}

/// The fixture for tests of windows: a `UiRig`, and a record of the events that the test listens to.
class UiTest : public testing::Test, public UiRig, public IEventDispatcher {
public:
    using UiRig::UiRig;

    /// Records each such event of `source` as `name`, or without one as its id.
    void listen(IEventDispatcher* source, std::string_view id, std::string_view name = {})
    {
        source->registerEvent(id, this,
                              [this, entry = std::string(name.empty() ? id : name)] { m_heard.push_back(entry); });
    }

    /// The events recorded since the last call.
    std::vector<std::string> heard() { return std::exchange(m_heard, {}); }

private:
    std::vector<std::string> m_heard;
};
