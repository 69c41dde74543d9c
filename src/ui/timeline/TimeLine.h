#pragma once

#include "base/IEventDispatcher.h"
#include "engine/Ref.h"
#include "ui/timeline/TimeLineEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// One step of a flow. It begins, does its own work each frame for as long as onInternalUpdate says so, starts and
/// waits for its children, then stops and ends, possibly after several loops. Each stage calls a hook and then raises
/// a TimeLineEvent.
///
/// Make one with engine::makeRef and add it to a parent, which holds it. When the last reference goes it is ended
/// (aborted if it was running) and deleted. Any hook or listener may add, remove, restart or end any timeline.
class TimeLine : public IEventDispatcher, public engine::RefCounted {
public:
    enum Flag : uint32_t {
        FLAG_REMOVE_ENDED = 1,  ///< A child is removed as soon as it ends.
        FLAG_REWIND_IDLE = 2,   ///< The loop clock returns to 0 whenever no child is pending.
    };
    static constexpr int kForever = -1;

    /// The number of live timelines.
    static inline int m_nTotalTimeLines = 0;

    explicit TimeLine(std::string name);
    ~TimeLine() override;

    const std::string& getName() const { return m_name; }
    int getUid() const { return m_uid; }
    void setNid(int nid) { m_nid = nid; }
    int getNid() const { return m_nid; }
    /// How many times the timeline runs; 0 counts as 1, a negative number never ends.
    void setTotalLoop(int loops) { m_loopTotal = loops; }
    /// Loops completed since the last begin.
    int getLoopCount() const { return m_loopCount; }
    /// Scaled seconds since the last begin.
    float getElapsed() const { return m_elapsed; }
    /// Scaled seconds since the last begin or repeat.
    float getLoopClock() const { return m_loopClock; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }
    /// Returns whether the flags changed.
    bool setFlag(uint32_t bits, bool on);
    uint32_t getFlag() const { return m_flags; }
    bool isFlagSet(uint32_t bits) const { return (m_flags & bits) == bits; }

    /// Schedules `child` to begin `delay` seconds after the sibling `reference` ends, or from now when there is none.
    /// This timeline does not wait for a `skippable` child, and finishes at once when an `endsParent` child ends.
    /// Returns the child, or null for a null or duplicate child or an unknown reference.
    TimeLine* addSubTimeLine(engine::Ref<TimeLine> child, TimeLine* reference = nullptr, float delay = 0,
                             bool skippable = false, bool endsParent = false);
    /// Adds `child` to begin `delay` seconds after the child that was added last has ended.
    TimeLine* then(engine::Ref<TimeLine> child, float delay = 0);
    /// Puts `child` after or before `position` (null: the last child) in the chain of references. Refused when the
    /// position has ended or, for an insertion before it, has begun.
    TimeLine* insertSubTimeLine(bool after, engine::Ref<TimeLine> child, TimeLine* position, float delay = 0,
                                bool skippable = false, bool endsParent = false);
    /// Drops the reference on `child`; the siblings that waited for it count their delays from now.
    bool removeSubTimeLine(TimeLine* child);
    bool removeSubTimeLineByUId(int uid);
    bool removeSubTimeLinesByName(std::string_view name);
    bool removeAllSubTimeLines();

    TimeLine* getSubTimeLineByUid(int uid) const;
    std::vector<TimeLine*> getSubTimeLinesByName(std::string_view name) const;
    TimeLine* getLastPendingTimeLine() const;
    int numSubTimeLines() const { return static_cast<int>(m_children.size()); }
    int numRunningSubTimeLines() const;
    int getNumOfUnSkippableUnEndedTimelines() const;

    void begin();
    void start();
    void update(float dt);
    /// Freezes the whole subtree. Returns whether anything changed, as does resume.
    bool pause();
    bool resume();
    void internalStop();
    /// Called from outside this aborts the timeline and ends its children.
    void stop();
    void end();
    void repeat();
    /// Silently returns the subtree to the state before its first begin.
    void reset();
    void restart();

    bool isPaused() const { return m_paused; }
    bool isRunning() const { return m_state.started && !m_state.stopped; }
    bool internalIsRunning() const { return m_state.started && !m_state.workStopped; }
    bool isEnded() const { return m_state.ended; }

    /// Makes sure that nothing in this subtree calls `listener` again.
    virtual void forget(IEventDispatcher& listener);

protected:
    virtual void onBegin() {}
    virtual void onStart() {}
    virtual void onRepeat() {}
    /// Returns true while the timeline's own work goes on.
    virtual bool onInternalUpdate(float /*dt*/) { return false; }
    virtual void onPostUpdate(float /*dt*/) {}
    virtual void onPreStop() {}
    virtual void onStop() {}
    virtual void onInternalStop() {}
    virtual void onAbort() {}
    virtual void onInternalAbort() {}
    virtual void onPreEnd() {}
    virtual void onEnd() {}
    virtual void onSkipBegin() {}
    virtual void onSkipStart() {}
    virtual void onPause() {}
    virtual void onResume() {}

private:
    enum class Phase { Pending, Running, Ended };

    struct SUB_TIME_LINE_INFO_tag {
        engine::Ref<TimeLine> child;
        TimeLine* givenReference = nullptr;  ///< The sibling that it follows in every loop; null for none.
        TimeLine* waitsFor = nullptr;        ///< The sibling that it still waits for; null once startTime holds.
        float delay = 0;
        float startTime = 0;
        bool skippable = false;
        bool endsParent = false;
        Phase phase = Phase::Pending;
        uint64_t turn = 0;  ///< Running children are updated in the order of their turns.
    };
    using Entry = SUB_TIME_LINE_INFO_tag;

    struct State {
        bool begun = false;
        bool started = false;
        bool workCompleted = false;
        bool workStopping = false;
        bool workStopped = false;
        bool completed = false;
        bool stopping = false;
        bool stopped = false;
        bool ending = false;
        bool ended = false;
    };

    void onLastReference() final;
    void raise(std::string_view id);
    void interrupt();

    Entry* findEntry(const TimeLine* child);
    Entry* nextRunning(uint64_t afterTurn);
    std::vector<TimeLine*> childrenWhere(const std::function<bool(const Entry&)>& matches) const;
    bool removeEach(const std::vector<TimeLine*>& children);
    bool updateRunningChildren(float dt);
    void retireEndedChildren();
    void releaseFollowersOf(const TimeLine* child);
    void beginDueChildren();
    void abortChildren();
    void rewindChildren();
    void finish();

    static inline int m_nNextUnusedUid = 1;

    std::string m_name;
    int m_uid = m_nNextUnusedUid++;
    int m_nid = 0;
    int m_loopTotal = 1;
    int m_loopCount = 0;
    uint32_t m_flags = 0;
    float m_elapsed = 0;
    float m_loopClock = 0;
    float m_timeScale = 1;
    State m_state;
    bool m_paused = false;
    bool m_pristine = true;
    bool m_interrupted = false;  ///< Set when a callback makes the rest of the current update pointless.
    uint64_t m_lastTurn = 0;
    std::vector<Entry> m_children;
};
