#pragma once

#include "base/IEvent.h"

#include <cstdint>
#include <string>

/// How a request ended. Every other value is libcurl's result code, passed on unchanged.
struct LoadResult {
    static constexpr int32_t kSuccess = 0;
    static constexpr int32_t kRefusedFileId = 3;  ///< The file id would lead out of the download folder.
    static constexpr int32_t kWrongBytes = 8;     ///< The file's MD5 is not the one in the patch list.
    static constexpr int32_t kHostFailed = 9;     ///< The host could not fetch the URL.
    static constexpr int32_t kWriteFailed = 23;
    static constexpr int32_t kReadFailed = 26;
};

/// What a listener of LoaderMgr learns about its request.
class LoadEvent : public IEvent {
public:
    LoadEvent(std::string_view id, std::string requestId) : IEvent(id), fileId(std::move(requestId)) {}

    bool isSuccess() const { return resultCode == LoadResult::kSuccess; }
    /// From 0 to 1; 0 while the total is unknown.
    float getPercent() const
    {
        return totalSize > 0 ? static_cast<float>(downloadSize) / static_cast<float>(totalSize) : 0.0f;
    }

    std::string fileId;
    int32_t downloadSize = 0;  ///< Bytes.
    int32_t totalSize = 0;     ///< Bytes.
    int32_t resultCode = LoadResult::kSuccess;
};

/// A file's progress, any number of times, and then its completion.
class LoadFileEvent : public LoadEvent {
public:
    EVENT_ID(LOAD_FILE_PROGRESS);
    EVENT_ID(LOAD_FILE_COMPLETE);

    using LoadEvent::LoadEvent;
};

/// The answer to a data request.
class LoadDataEvent : public LoadEvent {
public:
    EVENT_ID(LOAD_DATA_COMPLETE);

    explicit LoadDataEvent(std::string requestId) : LoadEvent(LOAD_DATA_COMPLETE, std::move(requestId)) {}

    std::string url;
    std::string data;  ///< The response body.
};
