#pragma once

#include "ui/action/Callback.h"
#include "ui/timeline/TimeLine.h"

#include <utility>

/// A timeline whose hooks are lambdas or member functions of a proxy object; a hook may leave its argument out.
/// No hook is called once the proxy has been destroyed.
///
/// Its own work lasts while the update hook returns true; without that hook it lasts for the time limit (for ever
/// when that is negative), and without a limit for one update.
class ProxyTimeLine : public TimeLine {
public:
    using Hook = Callback<void(TimeLineEvent&)>;
    using UpdateHook = Callback<bool(float)>;

    ProxyTimeLine(std::string name, IEventDispatcher* proxy, Hook onStart = {}, bool timeLimit = false, float limit = 0,
                  UpdateHook onInternalUpdate = {}, Hook onInternalStop = {}, Hook onInternalAbort = {});

    void setProxy(IEventDispatcher* proxy) { m_proxy = Owner(proxy); }
    void setTimeLimit(bool limited, float seconds);

    void setOnBeginFun(Hook hook) { m_hooks.begin = std::move(hook); }
    void setOnStartFun(Hook hook) { m_hooks.start = std::move(hook); }
    void setOnInternalUpdateFun(UpdateHook hook) { m_hooks.internalUpdate = std::move(hook); }
    void setOnInternalAbort(Hook hook) { m_hooks.internalAbort = std::move(hook); }
    void setOnInternalStop(Hook hook) { m_hooks.internalStop = std::move(hook); }
    void setOnPostUpdate(Callback<void(float)> hook) { m_hooks.postUpdate = std::move(hook); }
    void setOnAbort(Hook hook) { m_hooks.abort = std::move(hook); }
    void setOnStop(Hook hook) { m_hooks.stop = std::move(hook); }
    void setOnRepeat(Hook hook) { m_hooks.repeat = std::move(hook); }
    void setOnSkipStart(Hook hook) { m_hooks.skipStart = std::move(hook); }
    void setOnSkipBegin(Hook hook) { m_hooks.skipBegin = std::move(hook); }
    void setOnEnd(Hook hook) { m_hooks.end = std::move(hook); }
    void setOnPause(Hook hook) { m_hooks.pause = std::move(hook); }
    void setOnResume(Hook hook) { m_hooks.resume = std::move(hook); }
    /// One hook for both ways in which a started step can finish.
    void setOnStopOrAbort(const Hook& hook) { m_hooks.stop = m_hooks.abort = hook; }
    /// One hook for "the step is over", whether it ran or was skipped.
    void setOnEndOrSkip(const Hook& hook) { m_hooks.end = m_hooks.skipBegin = hook; }

    void forget(IEventDispatcher& listener) override;

protected:
    void onBegin() override { call(m_hooks.begin, TimeLineEvent::TIME_LINE_BEGIN); }
    void onStart() override;
    void onRepeat() override { call(m_hooks.repeat, TimeLineEvent::TIME_LINE_REPEATE); }
    bool onInternalUpdate(float dt) override;
    void onPostUpdate(float dt) override { m_hooks.postUpdate(m_proxy, dt); }
    void onStop() override { call(m_hooks.stop, TimeLineEvent::TIME_LINE_STOP); }
    void onInternalStop() override { call(m_hooks.internalStop, TimeLineEvent::TIME_LINE_INTERNAL_STOP); }
    void onAbort() override { call(m_hooks.abort, TimeLineEvent::TIME_LINE_ABORT); }
    void onInternalAbort() override { call(m_hooks.internalAbort, TimeLineEvent::TIME_LINE_INTERNAL_ABORT); }
    void onEnd() override { call(m_hooks.end, TimeLineEvent::TIME_LINE_END); }
    void onSkipBegin() override { call(m_hooks.skipBegin, TimeLineEvent::TIME_LINE_SKIP_BEGIN); }
    void onSkipStart() override { call(m_hooks.skipStart, TimeLineEvent::TIME_LINE_SKIP_START); }
    void onPause() override { call(m_hooks.pause, TimeLineEvent::TIME_LINE_PAUSE); }
    void onResume() override { call(m_hooks.resume, TimeLineEvent::TIME_LINE_RESUME); }

private:
    struct Hooks {
        Hook begin, start, internalAbort, internalStop, abort, stop, repeat, skipStart, skipBegin, end, pause, resume;
        UpdateHook internalUpdate;
        Callback<void(float)> postUpdate;
    };

    void call(const Hook& hook, std::string_view id);

    Owner m_proxy;
    Hooks m_hooks;
    bool m_timeLimited;
    float m_timeLimit;
    float m_workTime = 0;
};
