#pragma once

#include "base/IEventDispatcher.h"
#include "game/loader/LoaderCache.h"
#include "game/loader/LoaderEvents.h"
#include "game/loader/NativeLoader.h"

#include <array>
#include <string>

/// Which loader serves a data request.
enum class HTTP_PRIORITY : int32_t {
    LOW = 0,     ///< Waits its turn on the first HTTP loader.
    NORMAL = 1,  ///< Goes to the second HTTP loader when the first is busy.
    NATIVE = 2,  ///< Fetched by the host.
};

/// The front of everything that the game fetches over HTTP. Listeners are called on the main thread.
///
/// Requests with the same id share one transfer and its result. A listener that is destroyed is no longer called.
class LoaderMgr : public IEventDispatcher {
public:
    static LoaderMgr& getInstance();

    bool initialize();
    void terminate();
    /// Aborts every transfer and waits for the workers. Listeners of the cancelled requests hear nothing.
    bool reset();

    /// Downloads `url` into the external files directory under `fileId`. A good copy that is already there completes
    /// the request before this call returns. A failed download leaves the older copy, if any, as it was.
    template <typename Listener, typename Owner>
    void loadFile(const std::string& fileId, const std::string& url, Listener* listener,
                  void (Owner::*handler)(LoadFileEvent&))
    {
        m_fileLoader.loadFile(fileId, url, [=](IEventDispatcher& request) {
            listen(request, LoadFileEvent::LOAD_FILE_PROGRESS, listener, handler);
            return listen(request, LoadFileEvent::LOAD_FILE_COMPLETE, listener, handler);
        });
    }

    /// The same for a file at the root of the resource server.
    template <typename Listener, typename Owner>
    void loadFile(const std::string& fileId, Listener* listener, void (Owner::*handler)(LoadFileEvent&))
    {
        loadFile(fileId, getResourceUrl(fileId), listener, handler);
    }

    /// Fetches the body of `url`; `requestId` comes back as the event's file id.
    template <typename Listener, typename Owner>
    void loadData(const std::string& requestId, const std::string& url, Listener* listener,
                  void (Owner::*handler)(LoadDataEvent&), HTTP_PRIORITY priority = HTTP_PRIORITY::NORMAL)
    {
        getWorkingHttpLoader(priority).loadData(requestId, url, [=](IEventDispatcher& request) {
            return listen(request, LoadDataEvent::LOAD_DATA_COMPLETE, listener, handler);
        });
    }

    /// The same with the URL as the request's id.
    template <typename Listener, typename Owner>
    void loadData(const std::string& url, Listener* listener, void (Owner::*handler)(LoadDataEvent&),
                  HTTP_PRIORITY priority = HTTP_PRIORITY::NORMAL)
    {
        loadData(url, url, listener, handler, priority);
    }

    /// Fetches `url` for its effect on the server; nobody hears the answer.
    void loadData(const std::string& url, HTTP_PRIORITY priority = HTTP_PRIORITY::NORMAL);

    /// The listener hears no more of any request; the transfers go on.
    void removeLoadingHandler(IEventDispatcher* listener) { m_cache.removeLoadingHandler(listener); }
    /// Cancels a request that no worker has taken yet. False when there is none.
    bool removeLoadingFile(const std::string& fileId);

    /// The transfers under way, but for those that the host makes.
    int32_t getRunningCount() const;

    /// The address of a file at the root of the resource server.
    static std::string getResourceUrl(const std::string& fileId);

private:
    LoaderMgr() = default;

    static bool listen(IEventDispatcher& request, std::string_view eventId, auto* listener, auto handler)
    {
        const bool isNew = !request.findRegisterEvent(eventId, listener, handler);
        request.registerEvent(eventId, listener, handler);
        return isNew;
    }

    Loader& getWorkingHttpLoader(HTTP_PRIORITY priority);
    std::array<Loader*, 4> loaders()
    {
        return {&m_fileLoader, &m_firstHttpLoader, &m_secondHttpLoader, &m_nativeLoader};
    }

    LoaderCache m_cache;
    Loader m_fileLoader{m_cache, 1};
    Loader m_firstHttpLoader{m_cache, 1};
    Loader m_secondHttpLoader{m_cache, 2};
    NativeLoader m_nativeLoader{m_cache, 2};
};
