#pragma once

#include "base/IEventDispatcher.h"
#include "game/loader/BatchLoader.h"

#include <cstdint>
#include <deque>
#include <string>

/// Raised on PreLoadingMgr as the packages of one room or slot theme come in.
class PreLoadingMgrEvent : public IEvent {
public:
    EVENT_ID(LOADING_PROGRESS);

    PreLoadingMgrEvent() : IEvent(LOADING_PROGRESS) {}

    int32_t currentId = 0;  ///< A room id or a slot theme id.
    int32_t themeResId = 0;
    float progress = 0.0f;
};

/// Downloads, in the background and one theme after another, what the player is likely to need next: the unlocked
/// rooms, the unlocked slot themes, the next slot theme to unlock and the next room to unlock.
///
/// It starts over whenever the lobby's lists change. A failure shows a message box and stops it until then.
class PreLoadingMgr : public IEventDispatcher {
public:
    static PreLoadingMgr& getInstance();

    bool initialize();
    void terminate() {}
    bool reset();

    void startPreLoading();
    void stopPreloading() { m_batch.reset(); }

    bool isLoading() const { return m_batch.isDownloading(); }
    /// The room or slot theme being downloaded; 0 for none.
    int32_t getCurrentId() const { return m_currentId; }
    int32_t getCurrentThemeResId() const { return m_currentThemeResId; }
    int32_t getLastFinishedId() const { return m_lastFinishedId; }

private:
    void updatePreLoadingQueue();
    void enqueue(int32_t id);
    /// Takes ids off the queue until one has packages to fetch, and leaves those in the batch. 0 when none has.
    int32_t findNextUnloadedThemeId();
    void internalStartPreLoading();

    void onBatchProgress(BatchLoaderEvent& event);
    void onBatchComplete(BatchLoaderEvent& event);

    BatchLoader m_batch;
    std::deque<int32_t> m_queue;
    int32_t m_currentId = 0;
    int32_t m_currentThemeResId = 0;
    int32_t m_lastFinishedId = 0;
};
