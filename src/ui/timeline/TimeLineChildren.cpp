// The half of TimeLine that schedules its children. Every call into a child can change m_children, so no entry
// pointer or iterator is kept across one.

#include "ui/timeline/TimeLine.h"

#include <algorithm>
#include <utility>

using engine::Ref;

// Returns null for a null child, this timeline itself, a child already listed or a reference that
// is not a child. While the reference has yet to end, startTime is provisional and
// releaseFollowersOf() sets it anew: with delay 2, a child added at clock 3 gets 5, and 9 if its
// reference ends at 7.
TimeLine* TimeLine::addSubTimeLine(Ref<TimeLine> child, TimeLine* reference, float delay, bool skippable,
                                   bool endsParent)
{
    if (reference == this)
        reference = nullptr;
    const Entry* predecessor = findEntry(reference);
    if (!child || child.get() == this || findEntry(child.get()) || (reference && !predecessor))
        return nullptr;
    // Worked out before push_back, which may move the entries and leave predecessor dangling. An
    // ended reference releases nobody again in this loop, so the child must not wait for it.
    const bool waits = predecessor && predecessor->phase != Phase::Ended;
    m_children.push_back({.child = std::move(child),
                          .givenReference = reference,
                          .waitsFor = waits ? reference : nullptr,
                          .delay = delay,
                          .startTime = m_loopClock + delay,
                          .skippable = skippable,
                          .endsParent = endsParent});
    return m_children.back().child.get();
}

TimeLine* TimeLine::then(Ref<TimeLine> child, float delay)
{
    return addSubTimeLine(std::move(child), m_children.empty() ? nullptr : m_children.back().child.get(), delay);
}

TimeLine* TimeLine::insertSubTimeLine(bool after, Ref<TimeLine> child, TimeLine* position, float delay, bool skippable,
                                      bool endsParent)
{
    if (m_children.empty() || position == this)
        return addSubTimeLine(std::move(child), nullptr, delay, skippable, endsParent);
    if (!position)
        position = m_children.back().child.get();
    const Entry* place = findEntry(position);
    // An insertion before a child takes over its wait, which makes sense only while that child is
    // pending.
    if (!place || place->phase == Phase::Ended || (!after && place->phase != Phase::Pending))
        return nullptr;
    TimeLine* added = addSubTimeLine(std::move(child), position, delay, skippable, endsParent);
    if (!added)
        return nullptr;

    if (after) {
        for (Entry& entry : m_children) {
            if (entry.givenReference == position && entry.child.get() != added)
                entry.givenReference = added;
        }
    } else {
        // Looked up again, because the push_back in addSubTimeLine() may have moved the entries.
        Entry& displaced = *findEntry(position);
        // The new entry takes over what the displaced one followed, and the displaced one follows
        // the new: with C after A, inserting B before C gives A, B, C.
        m_children.back().givenReference = std::exchange(displaced.givenReference, added);
        m_children.back().waitsFor = std::exchange(displaced.waitsFor, added);
    }
    return added;
}

bool TimeLine::removeSubTimeLine(TimeLine* child)
{
    Entry* found = findEntry(child);
    if (!found)
        return false;
    const Ref self(this);
    // Moved out so that the child outlives the erase and can still be interrupted below.
    const Entry removed = std::move(*found);
    m_children.erase(m_children.begin() + (found - m_children.data()));
    releaseFollowersOf(child);
    // Followers inherit the removed child's reference for the next loop: with C after B after A,
    // removing B leaves C after A. Otherwise rewindChildren() would have C wait for a child that
    // can no longer release it.
    for (Entry& entry : m_children) {
        if (entry.givenReference == child)
            entry.givenReference = removed.givenReference;
    }
    // Removed from inside its own update, the child lives until that returns, but it must begin no further steps.
    child->interrupt();
    return true;
}

bool TimeLine::removeSubTimeLineByUId(int uid)
{
    return removeSubTimeLine(getSubTimeLineByUid(uid));
}

bool TimeLine::removeSubTimeLinesByName(std::string_view name)
{
    return removeEach(getSubTimeLinesByName(name));
}

bool TimeLine::removeAllSubTimeLines()
{
    return removeEach(childrenWhere([](const Entry&) { return true; }));
}

bool TimeLine::removeEach(const std::vector<TimeLine*>& children)
{
    const Ref self(this);
    // Weak references, because removing one child may destroy others; a dead one gives null, which
    // removeSubTimeLine() turns down.
    for (const WeakRef<TimeLine>& child : std::vector<WeakRef<TimeLine>>(children.begin(), children.end()))
        removeSubTimeLine(child.get());
    return !children.empty();
}

TimeLine* TimeLine::getSubTimeLineByUid(int uid) const
{
    const auto found = std::ranges::find(m_children, uid, [](const Entry& entry) { return entry.child->m_uid; });
    return found == m_children.end() ? nullptr : found->child.get();
}

std::vector<TimeLine*> TimeLine::getSubTimeLinesByName(std::string_view name) const
{
    return childrenWhere([name](const Entry& entry) { return entry.child->m_name == name; });
}

TimeLine* TimeLine::getLastPendingTimeLine() const
{
    const auto found = std::ranges::find(m_children.rbegin(), m_children.rend(), Phase::Pending, &Entry::phase);
    return found == m_children.rend() ? nullptr : found->child.get();
}

int TimeLine::numRunningSubTimeLines() const
{
    return static_cast<int>(std::ranges::count(m_children, Phase::Running, &Entry::phase));
}

int TimeLine::getNumOfUnSkippableUnEndedTimelines() const
{
    return static_cast<int>(std::ranges::count_if(
        m_children, [](const Entry& entry) { return !entry.skippable && entry.phase != Phase::Ended; }));
}

std::vector<TimeLine*> TimeLine::childrenWhere(const std::function<bool(const Entry&)>& matches) const
{
    std::vector<TimeLine*> children;
    for (const Entry& entry : m_children) {
        if (matches(entry))
            children.push_back(entry.child.get());
    }
    return children;
}

TimeLine::Entry* TimeLine::findEntry(const TimeLine* child)
{
    const auto found = std::ranges::find(m_children, child, [](const Entry& entry) { return entry.child.get(); });
    return found == m_children.end() ? nullptr : &*found;
}

// Finds the running entry with the lowest turn above afterTurn. A caller that passes back the last
// turn visits children in the order they started, even if the list changes between calls: with
// turns 4, 2 and 7, passing 2 finds 4.
TimeLine::Entry* TimeLine::nextRunning(uint64_t afterTurn)
{
    Entry* next = nullptr;
    for (Entry& entry : m_children) {
        if (entry.phase == Phase::Running && entry.turn > afterTurn && (!next || entry.turn < next->turn))
            next = &entry;
    }
    return next;
}

/// Returns whether a child that ends its parent has ended.
bool TimeLine::updateRunningChildren(float dt)
{
    bool endedByChild = false;
    uint64_t turn = 0;
    while (const Entry* entry = m_interrupted || endedByChild ? nullptr : nextRunning(turn)) {
        // What is needed later is copied out first, since update() may change m_children and leave
        // entry dangling; the Ref keeps the child for isEnded().
        turn = entry->turn;
        const bool endsParent = entry->endsParent;
        const Ref<TimeLine> child = entry->child;
        child->update(dt);
        endedByChild = endsParent && child->isEnded();
    }
    retireEndedChildren();
    return endedByChild;
}

void TimeLine::retireEndedChildren()
{
    const auto justEnded = [](const Entry& entry) { return entry.phase == Phase::Running && entry.child->isEnded(); };
    // Searches from the front each time, because a removal invalidates the iterator. The phase
    // change keeps an entry that stays in the list from being found twice.
    for (auto entry = m_children.begin(); (entry = std::ranges::find_if(m_children, justEnded)) != m_children.end();) {
        entry->phase = Phase::Ended;
        releaseFollowersOf(entry->child.get());
        if (isFlagSet(FLAG_REMOVE_ENDED))
            removeSubTimeLine(entry->child.get());
    }
}

void TimeLine::releaseFollowersOf(const TimeLine* child)
{
    for (Entry& entry : m_children) {
        if (entry.waitsFor == child) {
            entry.waitsFor = nullptr;
            entry.startTime = m_loopClock + entry.delay;
        }
    }
}

void TimeLine::beginDueChildren()
{
    const auto isDue = [this](const Entry& entry) { return !entry.waitsFor && entry.startTime <= m_loopClock; };
    // A pending child that was begun or ended from elsewhere is taken in too, so that it gets
    // updated, or retired and its followers released.
    const auto leavesPending = [&](const Entry& entry) {
        return entry.phase == Phase::Pending && (isDue(entry) || entry.child->m_state.begun || entry.child->isEnded());
    };
    while (!m_interrupted) {
        const auto entry = std::ranges::find_if(m_children, leavesPending);
        if (entry == m_children.end())
            break;
        // Set before begin(), which may change m_children and invalidate entry; the new phase also
        // keeps the loop from finding this child again.
        entry->phase = Phase::Running;
        entry->turn = ++m_lastTurn;
        if (isDue(*entry))
            entry->child->begin();
    }
}

void TimeLine::abortChildren()
{
    uint64_t turn = 0;
    while (const Entry* entry = nextRunning(turn)) {
        turn = entry->turn;
        entry->child->end();
    }
    // Listed only after the running children were told to end, as that may add or remove pending
    // ones. Weak references allow for one child's end destroying another.
    const auto pending = childrenWhere([](const Entry& entry) { return entry.phase == Phase::Pending; });
    for (const WeakRef<TimeLine>& child : std::vector<WeakRef<TimeLine>>(pending.begin(), pending.end())) {
        if (child)
            child->end();
    }
    retireEndedChildren();
}

void TimeLine::rewindChildren()
{
    m_loopClock = 0;
    for (Entry& entry : m_children) {
        entry.phase = Phase::Pending;
        // Restores the wait that was asked for, so a child added after its reference had ended
        // does wait for it from the next loop on.
        entry.waitsFor = entry.givenReference;
        entry.startTime = entry.delay;
        entry.child->reset();
    }
}
