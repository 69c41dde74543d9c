#include "LoaderFixture.h"

#include "base/Deployment.h"
#include "base/FileUtil.h"
#include "base/Format.h"
#include "base/Md5.h"
#include "game/loader/ExternalFileCacheMgr.h"
#include "game/loader/PatchFileMgr.h"
#include "game/net/IMsgMgr.h"

#include <httplib.h>

#include <condition_variable>
#include <set>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// More than any download may bring.
constexpr size_t kGiveUpBytes = size_t{64} << 20;

/// How many of the server's connections have ended.
struct EndedConnections {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

/// The library's pool of workers, on which a connection begins only after every connection that had ended by then.
///
/// The library is built without the thread sanitiser. It builds its table of request methods when it reads its first
/// request, behind a guard that other workers check where the sanitiser cannot see it, so a worker that reads the
/// table after another built it, with nothing else between them, is reported as racing with it. A connection that
/// begins after the one that built the table has ended reads it in an order that the sanitiser sees.
class OrderedConnections final : public httplib::TaskQueue {
public:
    explicit OrderedConnections(EndedConnections& ended) : m_ended(ended) {}

    void enqueue(std::function<void()> connection) override
    {
        m_pool.enqueue([&ended = m_ended, connection = std::move(connection)] {
            {
                // Takes in the order of every connection that has ended.
                const std::scoped_lock lock(ended.mutex);
            }
            connection();
            {
                const std::scoped_lock lock(ended.mutex);
                ++ended.count;
            }
            ended.changed.notify_all();
        });
    }

    void shutdown() override { m_pool.shutdown(); }

private:
    EndedConnections& m_ended;
    httplib::ThreadPool m_pool{CPPHTTPLIB_THREAD_POOL_COUNT};
};

}  // namespace

struct LoaderFixture::WebServer {
    WebServer()
    {
        http.Get(".*",
                 [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
        http.new_task_queue = [this] { return new OrderedConnections(ended); };
        const int port = http.bind_to_any_port("127.0.0.1");
        base = strformat("http://127.0.0.1:%d", port);
        thread = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running())
            std::this_thread::yield();

        // The first request builds what the library keeps for all, before any download can ask for anything.
        httplib::Client("127.0.0.1", port).Get("/");
        std::unique_lock lock(ended.mutex);
        if (!ended.changed.wait_for(lock, 20s, [this] { return ended.count > 0; }))
            ADD_FAILURE() << "the web server did not answer";
    }

    ~WebServer()
    {
        {
            const std::scoped_lock lock(mutex);
            over = true;
        }
        changed.notify_all();
        http.stop();
    }

    void answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        ++requests[request.path];
        const Page page = pages.contains(request.path) ? pages[request.path] : Page{.status = 404};
        if (page.together > 0) {
            // By path: a request that timed out and is asked again is still one download.
            waitingTogether.insert(request.path);
            if (std::ssize(waitingTogether) >= page.together)
                allTogether = true;
            changed.notify_all();
            changed.wait(lock, [this] { return allTogether || over; });
        }
        response.status = page.status;
        if (!page.redirect.empty()) {
            response.set_redirect(page.redirect);
        } else if (page.endless) {
            endings[request.path] = Ending::NotYet;
            response.set_chunked_content_provider("text/plain", [this, path = request.path](size_t sent, auto& sink) {
                static const std::string kPiece(64 << 10, 'e');
                if (sent > kGiveUpBytes) {
                    end(path, Ending::GaveUp);
                    sink.done();  // The client is not listening for an end.
                    return true;
                }
                if (sink.write(kPiece.data(), kPiece.size()))
                    return true;
                end(path, Ending::HungUp);
                return false;
            });
        } else if (!page.cutShort && !page.stalls) {
            response.set_content(page.body, "text/plain");
        } else {
            response.set_content_provider(page.body.size(), "text/plain", [this, page](size_t, size_t, auto& sink) {
                sink.write(page.body.data(), page.body.size() / 2);
                if (page.stalls) {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [this] { return over; });
                }
                return false;
            });
        }
    }

    void end(const std::string& path, Ending ending)
    {
        const std::scoped_lock lock(mutex);
        endings[path] = ending;
    }

    std::string base;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Page> pages;
    std::map<std::string, int> requests;
    std::map<std::string, Ending> endings;
    std::set<std::string> waitingTogether;  ///< The pages that wait for each other and have been asked for.
    bool allTogether = false;               ///< They have all been asked for, and are being answered.
    bool over = false;                      ///< The test is over: nothing waits any longer.
    EndedConnections ended;
    httplib::Server http;
    std::jthread thread;
};

LoaderFixture::LoaderFixture() : m_server(std::make_unique<WebServer>())
{
    Deployment settings;
    settings.RESOURCE_SERVER = m_server->base + "/android/";
    Deployment::install(settings);
    FileUtil::makeDirectories(host.directories().externalFiles);
    IMsgMgr::getInstance().initialize();
    ExternalFileCacheMgr::getInstance().initialize();
    loader.initialize();
    PatchFileMgr::getInstance().initialize();
}

LoaderFixture::~LoaderFixture()
{
    loader.terminate();
    IMsgMgr::getInstance().terminate();
}

void LoaderFixture::onFile(LoadFileEvent& event)
{
    (event.getId() == LoadFileEvent::LOAD_FILE_COMPLETE ? completions : progress).push_back(event);
}

std::string LoaderFixture::serve(const std::string& path, Page page)
{
    const std::scoped_lock lock(m_server->mutex);
    m_server->pages[path] = std::move(page);
    return m_server->base + path;
}

int LoaderFixture::timesRequested(const std::string& path) const
{
    const std::scoped_lock lock(m_server->mutex);
    return m_server->requests[path];
}

LoaderFixture::Ending LoaderFixture::endingOf(const std::string& path) const
{
    const std::scoped_lock lock(m_server->mutex);
    const auto ending = m_server->endings.find(path);
    return ending == m_server->endings.end() ? Ending::NotYet : ending->second;
}

void LoaderFixture::publish(const std::map<std::string, std::string>& files)
{
    std::string patches;
    for (const auto& [fileId, bytes] : files) {
        serve("/android/v1/" + fileId, {bytes});
        patches += strformat(R"(<Patch md5="%s" file_id="%s" size="%d"/>)", Md5::of(bytes), fileId, bytes.size());
    }
    ASSERT_TRUE(PatchFileMgr::getInstance().initRemotePatchFileList(R"(<Root><PatchList redir="v1">)" + patches +
                                                                    "</PatchList></Root>"));
}

int32_t LoaderFixture::download(const std::string& fileId)
{
    completions.clear();
    loader.loadFile(fileId, PatchFileMgr::getInstance().getRemoteFileUrl(fileId).value(), this, &LoaderFixture::onFile);
    waitUntil([&] { return !completions.empty(); });
    return completions.at(0).resultCode;
}

void LoaderFixture::waitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(1ms);
        IMsgMgr::getInstance().dispatchMessageQueue();
    }
}

std::string LoaderFixture::onDevice(const std::string& fileId)
{
    return FileUtil::readDiskFile(LoaderCache::getFileLocalPath(fileId)).value_or("(missing)");
}

std::vector<std::string> LoaderFixture::filesOnDevice()
{
    const std::filesystem::path folder = LoaderCache::getFileLocalPath("");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}
