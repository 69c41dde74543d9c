#pragma once

#include "base/IEventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LoadFileEvent;

class BatchLoaderEvent : public IEvent {
public:
    EVENT_ID(DOWNLOAD_PROGRESS);  ///< Raised on the batch.
    EVENT_ID(DOWNLOAD_COMPLETE);  ///< Raised on the batch, once.
    EVENT_ID(LOAD_FILE_SUCCESS);  ///< Goes to one file's listener.
    EVENT_ID(LOAD_FILE_FAILED);   ///< Goes to one file's listener.

    using IEvent::IEvent;

    std::string fileId;  ///< On DOWNLOAD_COMPLETE: the last file that failed, if any did.
    float progress = 0.0f;
    bool allFilesDownloadingSuccess = false;
    int32_t failedCode = 0;  ///< See LoadResult.
};

/// Downloads a group of patch files and reports on them as one. Idle, then downloading, then finished until reset().
class BatchLoader : public IEventDispatcher {
public:
    /// Refused unless the batch is idle, and for a file that it already holds.
    bool addFile(const std::string& fileId, const std::string& url);

    /// The same, and `listener` hears how this one file ended.
    template <typename Listener, typename Owner>
    bool addFile(const std::string& fileId, const std::string& url, Listener* listener,
                 void (Owner::*onSuccess)(BatchLoaderEvent&), void (Owner::*onFailed)(BatchLoaderEvent&))
    {
        if (!addFile(fileId, url))
            return false;
        m_files.back()->listeners.registerEvent(BatchLoaderEvent::LOAD_FILE_SUCCESS, listener, onSuccess);
        m_files.back()->listeners.registerEvent(BatchLoaderEvent::LOAD_FILE_FAILED, listener, onFailed);
        return true;
    }

    /// Adds a patch file from where the remote list has it, unless the device's copy is up to date.
    void addOutdatedFile(const std::string& fileId);

    /// Refused unless the batch is idle. It may finish before this call returns: listen first.
    bool startDownload();
    /// Back to idle and empty. Running transfers go on, unheard.
    void reset();

    bool isDownloading() const { return m_state == State::Downloading; }
    /// From 0 to 1, by the sizes in the remote patch list.
    float getDownloadingPercent() const { return m_tally.percent; }
    size_t getNumFiles() const { return m_files.size(); }
    size_t getNumDownloadedFiles() const { return m_tally.succeeded; }
    bool isAllFilesDownloadingSuccess() const { return m_tally.succeeded == m_files.size(); }

private:
    enum class State { Idle, Downloading, Finished };

    struct File {
        std::string id;
        std::string url;
        IEventDispatcher listeners;
    };

    struct Tally {
        size_t completed = 0;
        size_t succeeded = 0;
        int64_t expectedBytes = 0;
        int64_t completedBytes = 0;
        float percent = 0.0f;
        std::string failedFileId;
        int32_t failedCode = 0;
    };

    std::shared_ptr<File> findFile(const std::string& fileId) const;
    void onLoadFileEvent(LoadFileEvent& event);
    void onFileComplete(File& file, const LoadFileEvent& event);
    void updatePercent(int64_t bytes);
    void finish();

    State m_state = State::Idle;
    std::vector<std::shared_ptr<File>> m_files;  ///< Shared, because a listener may reset the batch while it is called.
    Tally m_tally;
};
