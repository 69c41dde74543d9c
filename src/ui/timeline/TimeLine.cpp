/*
 * Runs the life cycle of a step: begin() leads to start(), update() drives the step's own work and
 * its children, and finish() stops it and then either repeats or ends it. The bits in m_state
 * record how far the run has come and turn away calls that come twice or too late. Hooks and
 * listeners may change the timeline in the middle of a method, so the state is read again after
 * them, and m_interrupted tells a running update to leave off.
 */
#include "ui/timeline/TimeLine.h"

#include <utility>

using engine::Ref;

TimeLine::TimeLine(std::string name) : m_name(std::move(name))
{
    ++m_nTotalTimeLines;
}

TimeLine::~TimeLine()
{
    expireWeakRefs();
    --m_nTotalTimeLines;
}

bool TimeLine::setFlag(uint32_t bits, bool on)
{
    const uint32_t flags = on ? m_flags | bits : m_flags & ~bits;
    return std::exchange(m_flags, flags) != flags;
}

void TimeLine::onLastReference()
{
    end();
    removeAllSubTimeLines();
}

void TimeLine::raise(std::string_view id)
{
    dispatchEvent(TimeLineEvent(id));
}

void TimeLine::interrupt()
{
    m_interrupted = true;
    for (const Entry& entry : m_children)
        entry.child->interrupt();
}

void TimeLine::forget(IEventDispatcher& listener)
{
    unregisterEvent(&listener);
    for (const Entry& entry : m_children)
        entry.child->forget(listener);
}

void TimeLine::begin()
{
    // Only a run in progress is turned away; an ended timeline begins afresh.
    if (m_state.begun && !m_state.ended)
        return;
    // A hook or listener may drop the last outside reference; this one keeps the object alive
    // until the method returns.
    const Ref self(this);
    m_elapsed = 0;
    m_loopClock = 0;
    m_loopCount = 0;
    m_state = {.begun = true};
    m_pristine = false;
    onBegin();
    if (!m_state.ended)
        raise(TimeLineEvent::TIME_LINE_BEGIN);
    // If onBegin() has ended the timeline, the stopped bit makes this do nothing.
    start();
}

void TimeLine::start()
{
    if (m_state.started || m_state.stopped)
        return;
    const Ref self(this);
    m_state.started = true;
    onStart();
    if (isRunning())
        raise(TimeLineEvent::TIME_LINE_START);
}

void TimeLine::update(float dt)
{
    // Children get their time only from here, so a paused parent holds its subtree still.
    if (m_paused || !isRunning())
        return;
    const Ref self(this);
    m_interrupted = false;
    dt *= m_timeScale;
    m_elapsed += dt;
    m_loopClock += dt;

    // If the hook stopped or restarted the timeline, its result belongs to a run that is over and
    // must not stop the new one.
    if (!m_state.workStopped && !onInternalUpdate(dt) && !m_interrupted) {
        m_state.workCompleted = true;
        internalStop();
    }
    const bool endedByChild = updateRunningChildren(dt);
    if (!endedByChild)
        beginDueChildren();
    if (!m_interrupted)
        onPostUpdate(dt);
    if (m_interrupted)
        return;

    if (isFlagSet(FLAG_REWIND_IDLE) && !getLastPendingTimeLine())
        m_loopClock = 0;
    // A child that ends its parent does not wait for the parent's own work or for the other
    // children.
    if (endedByChild || (m_state.workStopped && getNumOfUnSkippableUnEndedTimelines() == 0))
        finish();
}

// Called when a run is complete. If a child forced this while the own work was still going on,
// that work is aborted although the timeline itself counts as stopped.
void TimeLine::finish()
{
    m_state.completed = true;
    stop();
    // stop() leaves the stopped bit set unless a hook or listener restarted the timeline, and the
    // new run must not be repeated or ended here.
    const bool restarted = !m_state.stopped;
    if (restarted || m_state.ended)
        return;
    // With a total of 3, loop counts 0 and 1 lead to a repeat and 2 to the end.
    if (m_loopTotal < 0 || m_loopTotal > m_loopCount + 1) {
        repeat();
        start();
    } else {
        end();
    }
}

bool TimeLine::pause()
{
    if (m_paused)
        return false;
    const Ref self(this);
    onPause();
    m_paused = true;
    raise(TimeLineEvent::TIME_LINE_PAUSE);
    return true;
}

bool TimeLine::resume()
{
    if (!m_paused)
        return false;
    const Ref self(this);
    onResume();
    m_paused = false;
    raise(TimeLineEvent::TIME_LINE_RESUME);
    return true;
}

// In the three operations below a hook may call the operation again, which the "-ing" bit turns away, or restart the
// timeline, which clears that bit; the new run must then not be marked as over.

void TimeLine::internalStop()
{
    if (std::exchange(m_state.workStopping, true))
        return;
    const Ref self(this);
    // Read before the hook, because a restart in there clears the state.
    const bool completed = m_state.workCompleted;
    completed ? onInternalStop() : onInternalAbort();
    m_state.workStopped = m_state.workStopping;
    raise(completed ? TimeLineEvent::TIME_LINE_INTERNAL_STOP : TimeLineEvent::TIME_LINE_INTERNAL_ABORT);
}

void TimeLine::stop()
{
    if (std::exchange(m_state.stopping, true))
        return;
    const Ref self(this);
    m_interrupted = true;
    onPreStop();
    internalStop();

    // The outcome depends on how far the run came: never started is a skip, started but not
    // completed an abort, which also takes the children down, and completed a stop.
    std::string_view outcome = TimeLineEvent::TIME_LINE_SKIP_START;
    if (m_state.started && m_state.completed) {
        onStop();
        outcome = TimeLineEvent::TIME_LINE_STOP;
    } else if (m_state.started) {
        abortChildren();
        onAbort();
        outcome = TimeLineEvent::TIME_LINE_ABORT;
    }
    m_state.stopped = m_state.stopping;
    raise(outcome);
}

void TimeLine::end()
{
    if (std::exchange(m_state.ending, true))
        return;
    const Ref self(this);
    // A skipped child has left its first state too: its parent's next loop must rewind it.
    m_pristine = false;
    onPreEnd();
    const bool begun = m_state.begun;
    if (begun) {
        // Does nothing when finish() has already stopped the timeline.
        stop();
        onEnd();
    } else {
        onSkipBegin();
    }
    m_state.ended = m_state.ending;
    raise(begun ? TimeLineEvent::TIME_LINE_END : TimeLineEvent::TIME_LINE_SKIP_BEGIN);
}

void TimeLine::repeat()
{
    if (!m_state.started)
        return;
    const Ref self(this);
    stop();
    onRepeat();
    // onRepeat() may have ended the timeline; clearing the state would bring it back to life.
    if (m_state.ended)
        return;
    ++m_loopCount;
    // Only the begun bit survives, so that a following start() is let through and end() still
    // counts the timeline as begun.
    m_state = {.begun = m_state.begun};
    rewindChildren();
    raise(TimeLineEvent::TIME_LINE_REPEATE);
}

void TimeLine::reset()
{
    // A second reset has nothing to do; begin() and end() clear the mark.
    if (std::exchange(m_pristine, true))
        return;
    m_interrupted = true;
    m_state = {};
    m_loopCount = 0;
    rewindChildren();
}

void TimeLine::restart()
{
    // Resetting first lets begin() through in mid-run, but the old run gets no stop or abort hook.
    reset();
    begin();
}
