#include "game/loader/NativeLoader.h"

#include "game/loader/LoaderEvents.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"

NativeLoader::~NativeLoader()
{
    forgetRequests();
}

bool NativeLoader::initialize()
{
    subscribeMessage(this, &NativeLoader::onMsgNativeLoaderResponse);
    return true;
}

bool NativeLoader::reset()
{
    forgetRequests();
    return Loader::reset();
}

void NativeLoader::forgetRequests()
{
    freeSlots(static_cast<int32_t>(m_requests.size()));
    m_requests.clear();
}

void NativeLoader::startLoadingThread()
{
    if (!takeSlot())
        return;
    auto job = takeJob();
    if (!job) {
        freeSlots(1);
        return;
    }
    const auto request = MsgNativeLoaderRequest::of(++m_nLatestRequestId, job->url);
    m_requests.emplace(request.requestId, std::move(*job));
    if (!ISystemUtil::getInstance().sendLocalMessage(request))
        finishRequest(request.requestId, {.code = LoadResult::kHostFailed});
}

void NativeLoader::onMsgNativeLoaderResponse(const MsgNativeLoaderResponse& response)
{
    const int32_t code = response.state == LoadingState::Succeeded ? LoadResult::kSuccess : LoadResult::kHostFailed;
    finishRequest(response.requestId, {code, response.downloadedBytes, response.totalBytes, response.body});
}

void NativeLoader::finishRequest(uint32_t requestId, DownloadResult result)
{
    const auto request = m_requests.extract(requestId);
    if (!request)
        return;
    postResult(request.mapped(), std::move(result));
    freeSlots(1);
    startLoadingThread();
}
