#pragma once

#include "base/IEventDispatcher.h"

#include <string>
#include <vector>

class LoadDataEvent;

/// Raised on HandlerNews.
struct HandlerNewsEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(NEWS_UPDATE);
};

/// The ids of the publisher's news items, and which of them the player has read.
class HandlerNews : public IEventDispatcher {
public:
    using Ids = std::vector<std::string>;

    static HandlerNews& getInstance();

    bool initialize();
    void terminate() {}
    bool reset();

    /// Asks once in a run of the game, whatever comes of it. Returns whether it asked.
    bool queryNewsInfo();
    /// Has the host show the news, which then count as read.
    void openNewsPage();
    void markUnReadNewsAsRead();

    const Ids& getTotalNewsIds() const { return m_total; }
    const Ids& getUnReadNewsIds() const { return m_unread; }
    const Ids& getReadNewsIds() const { return m_read; }
    int32_t getNumTotalNews() const { return static_cast<int32_t>(m_total.size()); }
    int32_t getNumUnReadNews() const { return static_cast<int32_t>(m_unread.size()); }
    int32_t getNumReadNews() const { return static_cast<int32_t>(m_read.size()); }

private:
    void onNewsStaticsReturn(LoadDataEvent& event);
    void notifyUpdate() { dispatchEvent(HandlerNewsEvent(HandlerNewsEvent::NEWS_UPDATE)); }

    Ids m_total;
    Ids m_unread;
    Ids m_read;
    bool m_queried = false;
};
