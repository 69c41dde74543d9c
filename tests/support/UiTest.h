#pragma once

#include "support/UiRig.h"

#include <gmock/gmock.h>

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
