#pragma once

#include "base/IEventDispatcher.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

/// Notes which of the given events a dispatcher raises, in their order.
class EventLog : public IEventDispatcher {
public:
    EventLog(IEventDispatcher& source, std::initializer_list<std::string_view> ids)
    {
        for (const std::string_view id : ids)
            source.registerEvent(id, this, [this, id] { m_heard.emplace_back(id); });
    }

    /// Those since the last call.
    std::vector<std::string> take() { return std::exchange(m_heard, {}); }

private:
    std::vector<std::string> m_heard;
};
