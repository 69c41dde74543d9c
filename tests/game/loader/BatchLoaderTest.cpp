/*
 * Tests how a batch of downloads reports its progress and its end, and how the list of patch files
 * is read. The fixture's web server offers file a with 100 bytes and b with 300. A run starts the
 * batch and handles messages until it is idle, while the handlers collect the percentage after
 * each file and the final result.
 */
#include "game/loader/BatchLoader.h"

#include "LoaderFixture.h"
#include "game/loader/PatchFileMgr.h"

namespace {

struct BatchLoaderTest : LoaderFixture {
    BatchLoaderTest()
    {
        // Keeps copies of the events, so the tests can look at them after the dispatch is over.
        batch.registerEvent(BatchLoaderEvent::DOWNLOAD_COMPLETE, this,
                            [this](BatchLoaderEvent& event) { results.push_back(event); });
        publish({{"a", std::string(100, 'a')}, {"b", std::string(300, 'b')}});
    }

    void onFileEnded(BatchLoaderEvent&) { percentAfterEachFile.push_back(batch.getDownloadingPercent()); }

    // A failed assertion leaves only this function, not the test that called it.
    void run()
    {
        ASSERT_TRUE(batch.startDownload());
        waitUntil([&] { return !batch.isDownloading(); });
    }

    BatchLoader batch;
    std::vector<BatchLoaderEvent> results;
    std::vector<float> percentAfterEachFile;
};

TEST_F(BatchLoaderTest, ProgressIsWeighedByTheListedSizes)
{
    // The second b must be merged with the first: only two callbacks come, at 100 / 400 = 0.25 and
    // 400 / 400 = 1.
    for (const char* fileId : {"a", "b", "b"})
        batch.addFile(fileId, *PatchFileMgr::getInstance().getRemoteFileUrl(fileId), this,
                      &BatchLoaderTest::onFileEnded, &BatchLoaderTest::onFileEnded);
    run();
    EXPECT_THAT(percentAfterEachFile, testing::ElementsAre(0.25f, 1.0f));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].allFilesDownloadingSuccess);
    EXPECT_FALSE(batch.addFile("c", "")) << "a finished batch takes nothing until it is reset";

    batch.reset();
    // Neither call adds anything, as a has just been brought up to date and the other file is not
    // in the list.
    batch.addOutdatedFile("a");
    batch.addOutdatedFile("unlisted");
    EXPECT_TRUE(batch.startDownload());
    EXPECT_EQ(results.size(), 2u) << "an empty batch finishes at once";
}

TEST_F(BatchLoaderTest, AFailureIsNamedEvenWhenLaterFilesArrive)
{
    serve("/android/v1/a", {.status = 404});
    batch.addOutdatedFile("a");
    batch.addOutdatedFile("b");
    run();
    EXPECT_FALSE(results.at(0).allFilesDownloadingSuccess);
    EXPECT_EQ(results[0].fileId, "a");
    // 22 is libcurl's CURLE_HTTP_RETURNED_ERROR, here for the status 404.
    EXPECT_EQ(results[0].failedCode, 22);
    EXPECT_TRUE(PatchFileMgr::getInstance().isUpToDate("b"));
}

TEST_F(BatchLoaderTest, ProgressIsZeroWhileNoSizeIsKnown)
{
    // Added by address alone and not in the patch list, so the total size stays zero and must not
    // be divided by.
    batch.addFile("photo", serve("/photo", {"face"}));
    run();
    EXPECT_EQ(batch.getDownloadingPercent(), 0);
}

TEST(PatchFilesInfo, AnEntryWithoutADigestEndsTheList)
{
    PatchFilesInfo list;
    EXPECT_FALSE(list.parsePatchFile(R"(<Any>
        <PatchList redir="v1"><Patch md5="x" file_id="a" size="4000000000"/></PatchList>
        <PatchList redir="v2"><Patch md5="y" file_id="b"/><Patch file_id="c"/><Patch md5="z" file_id="d"/></PatchList>
    </Any>)"));
    // Too large for a signed 32-bit number, which ends at 2,147,483,647.
    EXPECT_EQ(list.getFileInfo("a").size, 4'000'000'000u);
    EXPECT_THAT(list.getFileUrl("b").value(), testing::EndsWith("v2/b"));
    EXPECT_FALSE(list.isFileExist("d"));

    // A list that cannot be read also drops the entries of the one before.
    EXPECT_FALSE(list.parsePatchFile("<Root><PatchList>"));
    EXPECT_FALSE(list.isFileExist("a"));
}

}  // namespace
