#pragma once

#include "ui/action/IAction.h"

#include <vector>

/// Runs an action a number of times, or for ever when that is negative, and stops one update after the last run.
class ActionLoop final : public IAction {
public:
    ActionLoop(HeldAction inner, int times, uint32_t id = 0);

private:
    void reset() override;
    void update(float dt) override;

    HeldAction m_inner;
    int m_times;
    int m_remaining = 0;
};

/// What a sequence and a combination share: a list of actions.
class ActionGroup : public IAction {
public:
    explicit ActionGroup(uint32_t id = 0) : IAction(nullptr, id) {}

    /// Null is left out, so that an optional step needs no test.
    void addAction(HeldAction action);

protected:
    struct SUB_ACTION_INFO_tag {
        HeldAction action;
        bool started = false;  ///< In this run of the group.
    };

    void reset() override;
    /// Starts the action at `index` if it has not been, and updates it. False when the group must not go on.
    bool advance(size_t index, float dt);

    std::vector<SUB_ACTION_INFO_tag> m_actions;
};

/// Runs its actions one after another. Each takes at least one frame, and hands the time it did not need to the next.
class ActionSequeue final : public ActionGroup {
public:
    using ActionGroup::ActionGroup;

private:
    void reset() override;
    void update(float dt) override;

    size_t m_index = 0;
    float m_carry = 0;
};

/// Runs its actions side by side and stops with the last.
class ActionCombine final : public ActionGroup {
public:
    using ActionGroup::ActionGroup;

private:
    void update(float dt) override;
};
