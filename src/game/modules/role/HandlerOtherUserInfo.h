#pragma once

#include "game/net/IMsgHandler.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class LoadDataEvent;

/// The answer to a lookup; the record itself is read with `getOtherUserInfo`.
struct HandlerOtherUserInfoEvent : IEvent {
    EVENT_ID(GET_USER_INFO_RETURN);

    static constexpr int32_t kFound = 0;
    static constexpr int32_t kFetchFailed = 4;  ///< The record has a default name and no photo.

    HandlerOtherUserInfoEvent(int64_t player, int32_t outcome)
        : IEvent(GET_USER_INFO_RETURN), vornId(player), result(outcome)
    {}

    int64_t vornId;
    int32_t result;
};

/// Turns player ids into names and photo addresses, which it keeps across restarts of the game. It fetches two at a
/// time and the latest request first, so that a list that is scrolled gets what is on the screen now.
class HandlerOtherUserInfo : public IMsgHandler {
public:
    static constexpr uint32_t kAccountDataMissing = 8;

    struct OTHER_USER_INFO_tag {
        int64_t vornId = 0;
        std::string name;
        std::string picUrl;
        uint32_t dataState = kAccountDataMissing;
    };

    static HandlerOtherUserInfo& getInstance();

    bool initialize() override { return true; }
    bool terminate() override { return true; }
    bool reset() override;

    /// Calls back once, unless the listener is gone by then; for a known player, before this call returns.
    template <class Listener, class Owner>
    void getUserInfoFromVornId(int64_t vornId, Listener* listener,
                               void (Owner::*callback)(const HandlerOtherUserInfoEvent&))
    {
        if (listener && callback)
            lookUp(vornId, {listener, event_handler::identityOf(callback), std::bind_front(callback, listener)});
    }

    /// Null for an id that was never looked up.
    const OTHER_USER_INFO_tag* getOtherUserInfo(int64_t vornId) const;
    static bool checkDataState(uint32_t state, uint32_t mask) { return (state & mask) == mask; }

    void setUserNewName(int64_t vornId, const std::string& name);
    /// Forgets the player and whoever waits for it, so that the next lookup fetches afresh.
    void clearPlatFormInfoByVornId(int64_t vornId);
    void clearRequestCallBack() { m_waiting.clear(); }

private:
    struct Callback {
        WeakRef<IEventDispatcher> listener;
        event_handler::Identity identity;
        std::function<void(const HandlerOtherUserInfoEvent&)> call;
    };

    void lookUp(int64_t vornId, Callback callback);
    void requestUserInfoFromVornId(int64_t vornId);
    void addRequestPlatformInfo(int64_t vornId);
    void requestPlatformInfo();
    void onPlatformUserInfoResponse(LoadDataEvent& event);
    void operationCallback(int64_t vornId, int32_t result);

    std::map<int64_t, OTHER_USER_INFO_tag> m_users;
    std::map<int64_t, std::vector<Callback>> m_waiting;
    std::deque<int64_t> m_queue;
    std::set<int64_t> m_fetching;
};
