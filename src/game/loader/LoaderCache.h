#pragma once

#include "game/loader/LoadingJob.h"
#include "game/net/IMsgHandler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

struct MsgLoadingData;
struct MsgLoadingFile;

/// The requests in flight and who listens to them. It turns the workers' messages into events, and records finished
/// files in the local patch list or the download cache. Main thread only.
class LoaderCache : public IMsgHandler {
public:
    /// Registers a listener on the dispatcher that will raise one request's events. False when it already was.
    using Subscriber = std::function<bool(IEventDispatcher& request)>;

    bool initialize() override;
    bool terminate() override;
    /// Forgets every request and deletes what they had half written. No worker may be running.
    bool reset() override;

    /// Answers the listener at once when there is nothing to fetch: the copy on the device is good, or the file id is
    /// refused. False when the file has to be downloaded.
    bool loadFileFromCache(const std::string& fileId, const std::string& url, const Subscriber& subscribe);

    bool isFileInfoCached(const std::string& fileId) const { return m_requests.contains(fileId); }
    /// Enters a request. False, and nothing changes, when one with its id is in flight.
    bool addFileInfo(const LoadingJob& job);
    void addFileInfoHandler(const std::string& fileId, const Subscriber& subscribe);
    void removeLoadingHandler(IEventDispatcher* listener);
    void removeLoadingFile(const std::string& fileId) { m_requests.erase(fileId); }

    static std::string getFileLocalPath(const std::string& fileId);

private:
    struct Request {
        LoadingJob job;
        IEventDispatcher listeners = {};
    };

    std::shared_ptr<Request> findRequest(const std::string& fileId) const;
    void onLoadingFile(const MsgLoadingFile& msg);
    void onLoadingData(const MsgLoadingData& msg);

    /// Shared, because a listener may reset the game, and so this table, while its request is raising an event.
    std::map<std::string, std::shared_ptr<Request>> m_requests;
};
