/*
 * Runs real downloads against the fixture's web server and judges them by the result code a
 * listener gets, the files on the device and the number of requests the server counted. Most tests
 * publish a patch list first; a later serve() on the same path swaps the page but not the list, so
 * the listed and the delivered bytes disagree. Results arrive through the message queue, so a test
 * has to wait or dispatch before it looks. The managers are singletons, and calling initialize()
 * on one again stands for a new start of the game.
 */
#include "LoaderFixture.h"

#include "base/AtomicFile.h"
#include "base/Md5.h"
#include "base/Url.h"
#include "game/loader/ExternalFileCacheMgr.h"
#include "game/loader/LoadingJob.h"
#include "game/loader/PatchFileMgr.h"
#include "game/net/IMsgMgr.h"
#include "protocol/LocalMessages.h"

#include <curl/curl.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using LoaderMgrTest = LoaderFixture;

TEST_F(LoaderMgrTest, APatchFileIsFetchedOnceAndAgainWhenItChangesOrDisappears)
{
    publish({{"b.zip", "first"}, {"a.zip", "other"}});
    EXPECT_EQ(download("b.zip"), 0);
    EXPECT_EQ(download("a.zip"), 0);

    // Makes the manager go by the list saved on the device, so the answer below shows that the
    // record itself was written and can be read back.
    PatchFileMgr::getInstance().initialize();
    completions.clear();
    loader.loadFile("b.zip", this, &LoaderFixture::onFile);
    ASSERT_THAT(completions, SizeIs(1)) << "a good copy answers before the call returns";
    EXPECT_EQ(completions[0].totalSize, 5);

    // Just b.zip gets a new digest. The record of a.zip still matches, so its second download must
    // answer without a request, which keeps its count at 1.
    publish({{"b.zip", "second"}, {"a.zip", "other"}});
    EXPECT_EQ(download("b.zip"), 0);
    EXPECT_EQ(download("a.zip"), 0);
    EXPECT_EQ(onDevice("b.zip"), "second");
    EXPECT_EQ(timesRequested("/android/v1/a.zip"), 1);
    // The pattern wants a.zip ahead of b.zip although b.zip was fetched first, so the order of the
    // list does not depend on the order of the downloads.
    EXPECT_THAT(
        onDevice("PatchList_Local.xml"),
        testing::ContainsRegex("<PatchList>.*a.zip.*md5=\"" + Md5::of("second") + "\" file_id=\"b.zip\" size=\"6\""));

    // The record of a.zip stays in place here, so a matching record alone must not pass for a good
    // copy.
    std::filesystem::remove(LoaderCache::getFileLocalPath("a.zip"));
    EXPECT_EQ(download("a.zip"), 0);
    EXPECT_EQ(onDevice("a.zip"), "other");

    // Half of the list is no longer whole XML. The file b.zip itself is intact, so what forces the
    // next download is the lost record.
    const std::string list = onDevice("PatchList_Local.xml");
    ASSERT_TRUE(
        AtomicFile::write(LoaderCache::getFileLocalPath("PatchList_Local.xml"), list.substr(0, list.size() / 2)));
    PatchFileMgr::getInstance().initialize();
    EXPECT_FALSE(PatchFileMgr::getInstance().isUpToDate("b.zip")) << "a damaged list records nothing";
    EXPECT_EQ(download("b.zip"), 0);
    // One request for "first", one for "second" and one after the list was damaged; the load
    // answered from the good copy added none.
    EXPECT_EQ(timesRequested("/android/v1/b.zip"), 3);
}

TEST_F(LoaderMgrTest, AFailedUpdateLeavesTheOldFileAndItsRecord)
{
    publish({{"a.zip", "old"}});
    download("a.zip");
    publish({{"a.zip", "brand new"}});

    // Each page breaks the update at another point. "brand nEw" has the same 9 bytes in length as
    // the listed "brand new", so the digest alone can tell them apart, and the redirect leads away
    // from the web to a local file.
    const std::pair<Page, int32_t> failures[] = {
        {{.status = 404}, CURLE_HTTP_RETURNED_ERROR},
        {{.body = "brand new", .cutShort = true}, CURLE_PARTIAL_FILE},
        {{.body = "brand nEw"}, LoadResult::kWrongBytes},
        {{.body = ""}, LoadResult::kWrongBytes},
        {{.redirect = "file:///etc/passwd"}, CURLE_UNSUPPORTED_PROTOCOL},
    };
    // Nothing is restored between the rounds, so each failure has to leave the old file and record
    // intact for the next one.
    for (const auto& [page, code] : failures) {
        serve("/android/v1/a.zip", page);
        EXPECT_EQ(download("a.zip"), code);
        EXPECT_EQ(onDevice("a.zip"), "old");
        EXPECT_EQ(PatchFileMgr::getInstance().getLocalFileMd5("a.zip"), Md5::of("old"));
        // The exact listing also shows that no a.zip.part is left over from the failed try.
        EXPECT_THAT(filesOnDevice(), ElementsAre("PatchList_Local.xml", "a.zip"));
    }
    EXPECT_EQ(timesRequested("/android/v1/a.zip"), 1 + std::ssize(failures)) << "only time-outs are tried again";

    serve("/android/v1/a.zip", {"brand new"});
    // The served page is right this time, so the write is what fails: /dev/full can be opened, but
    // refuses written data as if the disk were full. The link takes the name under which the
    // download collects its bytes.
    std::filesystem::create_symlink("/dev/full", LoaderCache::getFileLocalPath("a.zip.part"));
    EXPECT_EQ(download("a.zip"), LoadResult::kWriteFailed);
    EXPECT_EQ(onDevice("a.zip"), "old");
}

TEST_F(LoaderMgrTest, AListedSizeIsHeldToEvenWithoutADigest)
{
    publish({{"a.zip", "old"}});
    download("a.zip");
    // A list may give a version tag in place of a digest: then the size is what can be checked.
    ASSERT_TRUE(PatchFileMgr::getInstance().initRemotePatchFileList(
        R"(<Root><PatchList redir="v1"><Patch md5="v2" file_id="a.zip" size="3"/></PatchList></Root>)"));

    // One byte too few, one too many, and a body without an end, against a listed size of 3. The
    // old file also has 3 bytes, so it is the differing tag that makes it count as outdated.
    for (const Page& page : {Page{"tw"}, Page{"four"}, Page{.endless = true}}) {
        serve("/android/v1/a.zip", page);
        EXPECT_EQ(download("a.zip"), LoadResult::kWrongBytes) << page.body;
        EXPECT_EQ(onDevice("a.zip"), "old");
        EXPECT_THAT(filesOnDevice(), ElementsAre("PatchList_Local.xml", "a.zip"));
    }
    // Three bytes that differ from the old ones are accepted, as the tag cannot be compared with a
    // digest of them.
    serve("/android/v1/a.zip", {"new"});
    EXPECT_EQ(download("a.zip"), 0);
    EXPECT_EQ(PatchFileMgr::getInstance().getLocalFileInfo("a.zip").size, 3u);
}

TEST_F(LoaderMgrTest, AFileIsRecordedOnlyWhenTheBytesOnTheDeviceAreTheListedOnes)
{
    publish({{"a.zip", "old"}});
    download("a.zip");
    const std::string newer(100'000, 'n');
    publish({{"a.zip", newer}});
    // Replaces the page that publish() set up: 50,000 of the 100,000 bytes arrive and the transfer
    // then stays open.
    serve("/android/v1/a.zip", {.body = newer, .stalls = true});
    completions.clear();
    // Called directly because download() would wait for a result, and this transfer does not end
    // by itself.
    loader.loadFile("a.zip", PatchFileMgr::getInstance().getRemoteFileUrl("a.zip").value(), this,
                    &LoaderFixture::onFile);
    waitUntil([&] { return !progress.empty() && progress.back().getPercent() == 0.5f; });

    // An end that comes before the bytes do, which nothing else can tell from a worker's own.
    IMsgMgr::getInstance().addDispatchMessage(
        std::make_unique<MsgLoadingFile>(MsgLoadingFile::of("a.zip", LoadingState::Succeeded, 100'000, 100'000, 0)));
    // The forged message claims full success with code 0. The loader must still compare what is on
    // the device, half of the file, with the list before it replaces anything.
    IMsgMgr::getInstance().dispatchMessageQueue();
    ASSERT_THAT(completions, SizeIs(1));
    EXPECT_EQ(completions[0].resultCode, LoadResult::kWrongBytes);
    EXPECT_EQ(onDevice("a.zip"), "old");
    EXPECT_EQ(PatchFileMgr::getInstance().getLocalFileMd5("a.zip"), Md5::of("old"));
}

TEST_F(LoaderMgrTest, NoDownloadBringsMoreThanItsBound)
{
    // One on each loader, and none answered before all three are asked for, so that they all run at the same time.
    loader.loadFile("eventposter/endless.png", serve("/poster", {.endless = true, .together = 3}), this,
                    &LoaderFixture::onFile);
    loader.loadData(serve("/endless", {.endless = true, .together = 3}), this, &LoaderFixture::onData);
    // This page announces its length and the endless ones do not, so the bound has to hold both
    // with and without an announced size. One byte over is already too much.
    loader.loadData(serve("/long", {.body = std::string(kMaxDataBytes + 1, 'x'), .together = 3}), this,
                    &LoaderFixture::onData);
    // A fatal failure inside waitUntil() merely returns from that function; the wrapper is what
    // ends the test, so that completions[0] is not read from an empty vector.
    ASSERT_NO_FATAL_FAILURE(waitUntil([&] { return completions.size() == 1 && answers.size() == 2; }))
        << "the downloads did not run at the same time";
    EXPECT_EQ(completions[0].resultCode, CURLE_FILESIZE_EXCEEDED);
    for (const LoadDataEvent& answer : answers) {
        EXPECT_EQ(answer.resultCode, CURLE_FILESIZE_EXCEEDED) << answer.url;
        EXPECT_TRUE(answer.data.empty()) << answer.data.size();
    }
    EXPECT_THAT(filesOnDevice(), IsEmpty());
    // The server learns of a hang-up only at its next write.
    waitUntil([&] { return endingOf("/poster") != Ending::NotYet && endingOf("/endless") != Ending::NotYet; });
    EXPECT_EQ(endingOf("/poster"), Ending::HungUp) << "the file was read on past its bound";
    EXPECT_EQ(endingOf("/endless"), Ending::HungUp) << "the body was read on past its bound";

    // Exactly kMaxDataBytes must still come through, so the bound itself is allowed.
    const std::string body(kMaxDataBytes, 'x');
    loader.loadData(serve("/longest", {body}), this, &LoaderFixture::onData);
    waitUntil([&] { return answers.size() == 3; });
    // Compares with == inside EXPECT_TRUE so that a failure prints the size and not the whole
    // body.
    EXPECT_TRUE(answers[2].data == body) << answers[2].data.size();
}

TEST_F(LoaderMgrTest, ResetAbortsATransferSilentlyAndLeavesNoPartOfIt)
{
    const std::string url = serve("/slow", {.body = std::string(100'000, 'x'), .stalls = true});
    loader.loadFile("slow.png", url, this, &LoaderFixture::onFile);
    waitUntil([&] { return !progress.empty() && progress.back().getPercent() == 0.5f; });

    loader.reset();
    // Delivers whatever was still queued at the reset, so a late completion would show up here.
    IMsgMgr::getInstance().dispatchMessageQueue();
    EXPECT_THAT(completions, IsEmpty());
    EXPECT_THAT(filesOnDevice(), IsEmpty());

    // The same file id has to be usable again right after the reset, with another URL.
    loader.loadFile("slow.png", serve("/quick", {"picture"}), this, &LoaderFixture::onFile);
    waitUntil([&] { return !completions.empty(); });
    EXPECT_EQ(onDevice("slow.png"), "picture");
}

TEST_F(LoaderMgrTest, AFileFromElsewhereIsCachedWhileItExists)
{
    const std::string url = serve("/photo", {"face"});
    // Returns the total of requests so far, so a number that repeats means the file came from the
    // cache.
    const auto fetchInANewRun = [&] {
        ExternalFileCacheMgr::getInstance().initialize();
        completions.clear();
        loader.loadFile("vorn/7.png", url, this, &LoaderFixture::onFile);
        waitUntil([&] { return !completions.empty(); });
        EXPECT_EQ(onDevice("vorn/7.png"), "face");
        return timesRequested("/photo");
    };
    EXPECT_EQ(fetchInANewRun(), 1);
    EXPECT_EQ(fetchInANewRun(), 1);
    std::filesystem::remove(LoaderCache::getFileLocalPath("vorn/7.png"));
    EXPECT_EQ(fetchInANewRun(), 2);
    // The picture is still on the device, but with its list cut short nothing vouches for it, so
    // it is fetched again.
    ASSERT_TRUE(AtomicFile::write(LoaderCache::getFileLocalPath("ex_file_cache.xml"), "<Root><Caches><Cache fi"));
    EXPECT_EQ(fetchInANewRun(), 3);
}

TEST_F(LoaderMgrTest, ThisMachineIsReachedWhateverProxyIsSet)
{
    // A request sent through this proxy would fail, as nothing is expected to listen on port 1.
    // The no_proxy variables are removed because they could exempt the local address and hide the
    // difference.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    publish({{"a.zip", "bytes"}});
    EXPECT_EQ(download("a.zip"), 0);
    // In the first URL localhost is merely the start of a longer host name, in the second it is
    // the user name before the @, and the third has no scheme.
    for (const char* url : {"http://localhost.example.com/", "http://localhost:x@example.com/", "127.0.0.1"})
        EXPECT_FALSE(Url::isLoopback(url)) << url;
}

TEST_F(LoaderMgrTest, AFileIdCannotLeaveTheDownloadFolder)
{
    const std::string url = serve("/poster", {"evil"});
    // Climbs out with "..", also behind a backslash, then a bare backslash, an absolute path and
    // an empty id. The refusal arrives before loadFile() returns, so no wait is needed.
    for (const char* fileId : {"eventposter/../../x", "eventposter/a\\../x", "a\\b", "/tmp/x", ""}) {
        completions.clear();
        loader.loadFile(fileId, url, this, &LoaderFixture::onFile);
        ASSERT_THAT(completions, SizeIs(1)) << fileId;
        EXPECT_EQ(completions[0].resultCode, LoadResult::kRefusedFileId);
    }
    EXPECT_EQ(timesRequested("/poster"), 0);
}

TEST_F(LoaderMgrTest, ListenersShareOneRequestAndItsQueryStaysOutOfTheLog)
{
    const std::string body(10'000, 'b');
    const std::string url = serve("/login", {body}) + "?m_pass=hunter2";
    struct Listener : IEventDispatcher {
        void onData(LoadDataEvent&) { ++calls; }
        int calls = 0;
    } second, withdrawn;

    // Asking twice with the same listener still brings it one answer.
    loader.loadData(url, this, &LoaderFixture::onData);
    loader.loadData(url, this, &LoaderFixture::onData);
    loader.loadData(url, &second, &Listener::onData);
    loader.loadData(url, &withdrawn, &Listener::onData);
    // This listener is destroyed at the end of the statement, long before the answer, so the
    // loader must not call it any more.
    loader.loadData(url, std::make_unique<Listener>().get(), &Listener::onData);
    loader.removeLoadingHandler(&withdrawn);
    waitUntil([&] { return second.calls == 1; });

    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0].data, body);
    EXPECT_EQ(withdrawn.calls, 0);
    EXPECT_EQ(timesRequested("/login"), 1);
    EXPECT_TRUE(host.logged("/login"));
    EXPECT_FALSE(host.logged("hunter2"));
}

TEST_F(LoaderMgrTest, OnlyALowPriorityRequestWaitsBehindAStalledOne)
{
    loader.loadData(serve("/stall", {.body = "xx", .stalls = true}));
    // The stalled request has to be under way before the others are added, or there would be
    // nothing to wait behind.
    waitUntil([&] { return timesRequested("/stall") == 1; });
    loader.loadData("low", serve("/low", {}), this, &LoaderFixture::onData, HTTP_PRIORITY::LOW);
    loader.loadData("normal", serve("/normal", {}), this, &LoaderFixture::onData);
    waitUntil([&] { return !answers.empty(); });
    EXPECT_EQ(answers[0].fileId, "normal");

    // Still waiting, the request can be withdrawn, and its id is then free for another URL at
    // normal priority.
    EXPECT_TRUE(loader.removeLoadingFile("low"));
    loader.loadData("low", serve("/again", {"asked anew"}), this, &LoaderFixture::onData);
    waitUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(answers[1].data, "asked anew");
}

TEST_F(LoaderMgrTest, TheHostFetchesTwoAtATimeAndEveryStateButSuccessFails)
{
    // Plays the host: it queues one response and dispatches it, so the loader has reacted by the
    // time the call returns.
    const auto answer = [](uint32_t requestId, LoadingState state) {
        IMsgMgr::getInstance().addDispatchMessage(
            std::make_unique<MsgNativeLoaderResponse>(MsgNativeLoaderResponse::of(requestId, "", state, "body", 4, 4)));
        IMsgMgr::getInstance().dispatchMessageQueue();
    };
    // The ids count on from the requests of earlier tests in the process.
    const auto sent = [&] { return host.sent<MsgNativeLoaderRequest>(); };
    for (const char* url : {"one", "two", "three"})
        loader.loadData(url, this, &LoaderFixture::onData, HTTP_PRIORITY::NATIVE);
    ASSERT_THAT(sent(), SizeIs(2));

    // An answer frees one of the two places, and the third URL is sent at once.
    answer(sent()[0].requestId, LoadingState::Succeeded);
    ASSERT_THAT(sent(), SizeIs(3));
    EXPECT_EQ(sent()[2].url, "three");
    // Progress is no success, so it ends this request with kHostFailed. The reset then drops the
    // third request, whose late answer is ignored; hence two answers and not three.
    answer(sent()[1].requestId, LoadingState::Progress);
    loader.reset();
    answer(sent()[2].requestId, LoadingState::Succeeded);

    ASSERT_THAT(answers, SizeIs(2));
    EXPECT_EQ(answers[0].data, "body");
    EXPECT_EQ(answers[1].resultCode, LoadResult::kHostFailed);
}

}  // namespace
