#pragma once

#include "ui/action/IAction.h"

#include <vector>

/// Updates the running actions once a frame, in the order of their starts. A removed or finished action is only
/// marked; it is dropped, and deleted if it was given away, at the start of the next update.
class ActionMgr final : public IEventDispatcher {
public:
    static ActionMgr& getInstance();
    /// An id that no other call gives: 10001, 10002...
    static uint32_t genId() { return m_nNextActId++; }

    bool initialize() { return true; }
    /// Drops the actions that the manager owns, without an event.
    void terminate();

    /// Starts the action. False for null and for an action that is still listed. One that is started during the
    /// manager's update gets its first update in that frame.
    bool runAction(HeldAction action);
    void systemUpdate(float dt);

    /// Aborts the action; false when it is not listed.
    bool removeAction(IAction* action);
    /// Aborts every unfinished action of that id; false when there is none.
    bool removeActionById(uint32_t id);
    /// Aborts all but the protected actions.
    void removeAllActions();
    /// The first listed action of that id decides, so a removed one hides a newer one until the next update.
    bool isActionRunning(uint32_t id) const;

private:
    struct ACTION_INFO_tag {
        HeldAction action;
        bool finished = false;
    };

    ActionMgr() = default;

    template <class Predicate>
    bool abortIf(Predicate matches);
    void dropFinished();

    static inline uint32_t m_nNextActId = 10001;

    std::vector<ACTION_INFO_tag> m_actions;
    int m_walks = 0;  ///< Walks of the list in progress, during which it may only grow.
};
