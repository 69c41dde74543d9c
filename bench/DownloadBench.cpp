/*
 * Measures how far the resident memory of this process rises while the game downloads a 100 MiB
 * file from a server in the same process. The file is listed with its size and digest, the
 * recorded peak is reset and the present size noted; then LoaderMgr fetches the file while the
 * host runs, until the completion event arrives.
 */
#include "Usage.h"
#include "base/Format.h"
#include "base/Md5.h"
#include "game/loader/LoaderMgr.h"
#include "game/loader/PatchFileMgr.h"
#include "support/OfflineGame.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <optional>

namespace {

constexpr size_t kFileBytes = 100 << 20;
const std::string kBlock(1 << 16, 'x');

/// Lists the file with its true size and digest: no download of a file that the list does not size may be so long.
void listTheFile()
{
    Md5 digest;
    // Works in whole blocks: 104,857,600 / 65,536 is 1,600 with no rest, so the digest covers
    // exactly the bytes sent. A file size that is no multiple of the block would break the match.
    for (size_t sent = 0; sent < kFileBytes; sent += kBlock.size())
        digest.update(kBlock);
    PatchFileMgr::getInstance().initRemotePatchFileList(
        strformat(R"(<Root><PatchList><Patch md5="%s" file_id="large.bin" size="%d"/></PatchList></Root>)",
                  digest.finish(), kFileBytes));
}

/// Makes the file up as it sends it, so that its own memory stays flat.
class LargeFileServer {
public:
    LargeFileServer()
    {
        m_server.Get("/large.bin", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kFileBytes, "application/octet-stream",
                                          [](size_t, size_t left, httplib::DataSink& sink) {
                                              return sink.write(kBlock.data(), std::min(left, kBlock.size()));
                                          });
        });
        // Bound here rather than in the thread, so that url() has its port once the constructor
        // returns.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    }
    ~LargeFileServer() { m_server.stop(); }

    std::string url() const { return strformat("http://127.0.0.1:%d/large.bin", m_port); }

private:
    httplib::Server m_server;
    int m_port = 0;
    // Declared last, so it is destroyed and joined first, while the server it runs still exists.
    std::jthread m_thread;
};

struct Download : IEventDispatcher {
    void onEvent(LoadFileEvent& event)
    {
        if (event.getId() == LoadFileEvent::LOAD_FILE_COMPLETE)
            succeeded = event.isSuccess();
    }

    // Empty until the completion event, which tells a failure from a download still under way.
    std::optional<bool> succeeded;
};

void forgetPeakMemory()
{
    // On Linux, this value resets VmHWM to the current resident size, so the setup's peak is
    // forgotten.
    std::ofstream("/proc/self/clear_refs") << 5;
}

void largeDownload(benchmark::State& state)
{
    OfflineGame host;
    const LargeFileServer server;
    host.runFor(1);
    listTheFile();
    forgetPeakMemory();
    const double before = megabytesOf(getpid(), "VmRSS");

    for ([[maybe_unused]] auto _ : state) {
        Download download;
        LoaderMgr::getInstance().loadFile("large.bin", server.url(), &download, &Download::onEvent);
        if (!host.runUntil([&] { return download.succeeded.has_value(); }, 60) || !*download.succeeded)
            return state.SkipWithError("the download failed");
    }
    state.counters["rise_mb"] = megabytesOf(getpid(), "VmHWM") - before;
}

}  // namespace

BENCHMARK(largeDownload)->Iterations(1)->Unit(benchmark::kSecond);
