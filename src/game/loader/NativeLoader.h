#pragma once

#include "game/loader/Loader.h"

#include <map>

struct MsgNativeLoaderResponse;

/// A loader without threads: it asks the host to fetch its data requests.
class NativeLoader : public Loader {
public:
    using Loader::Loader;
    ~NativeLoader() override;

    bool initialize() override;
    /// Does not wait: answers that are still to come are ignored.
    bool reset() override;

private:
    void startLoadingThread() override;
    void onMsgNativeLoaderResponse(const MsgNativeLoaderResponse& response);
    void finishRequest(uint32_t requestId, DownloadResult result);
    void forgetRequests();

    uint32_t m_nLatestRequestId = 0;
    std::map<uint32_t, LoadingJob> m_requests;
};
