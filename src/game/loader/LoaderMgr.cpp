#include "game/loader/LoaderMgr.h"

#include "base/Deployment.h"

LoaderMgr& LoaderMgr::getInstance()
{
    static LoaderMgr instance;
    return instance;
}

bool LoaderMgr::initialize()
{
    m_cache.initialize();
    for (Loader* loader : loaders())
        loader->initialize();
    return true;
}

void LoaderMgr::terminate()
{
    reset();
    m_cache.terminate();
}

bool LoaderMgr::reset()
{
    for (Loader* loader : loaders())
        loader->requestStop();
    for (Loader* loader : loaders())
        loader->reset();
    m_cache.reset();
    return true;
}

void LoaderMgr::loadData(const std::string& url, HTTP_PRIORITY priority)
{
    getWorkingHttpLoader(priority).loadData(url, url, [](IEventDispatcher&) { return true; });
}

bool LoaderMgr::removeLoadingFile(const std::string& fileId)
{
    bool removed = false;
    for (Loader* loader : loaders())
        removed |= loader->removeLoadingFile(fileId);
    // Left in the table, the request would swallow every later one for this id.
    if (removed)
        m_cache.removeLoadingFile(fileId);
    return removed;
}

int32_t LoaderMgr::getRunningCount() const
{
    return m_fileLoader.getRunningCount() + m_firstHttpLoader.getRunningCount() + m_secondHttpLoader.getRunningCount();
}

std::string LoaderMgr::getResourceUrl(const std::string& fileId)
{
    return deployment().RESOURCE_SERVER + fileId;
}

Loader& LoaderMgr::getWorkingHttpLoader(HTTP_PRIORITY priority)
{
    if (priority == HTTP_PRIORITY::NATIVE)
        return m_nativeLoader;
    if (priority != HTTP_PRIORITY::LOW && m_firstHttpLoader.isFullLoaded())
        return m_secondHttpLoader;
    return m_firstHttpLoader;
}
