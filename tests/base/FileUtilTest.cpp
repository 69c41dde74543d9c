/*
 * Runs the file helpers in a temporary directory that the fixture makes for each test and deletes
 * afterwards.
 */
#include "base/FileUtil.h"

#include "base/AtomicFile.h"
#include "base/Md5.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class Files : public testing::Test {
protected:
    Files() { mkdtemp(directory.data()); }
    ~Files() override { std::filesystem::remove_all(directory); }

    // mkdtemp() writes the final name over the six X's in place, so the string must end in them.
    std::string directory = testing::TempDir() + "files-XXXXXX";
};

}  // namespace

TEST_F(Files, AnAtomicFileChangesOnlyOnCommit)
{
    const std::string path = directory + "/file";
    ASSERT_TRUE(AtomicFile::write(path, "old"));
    {
        AtomicFile abandoned(path);
        ASSERT_TRUE(abandoned.append("half"));
    }
    EXPECT_EQ(FileUtil::readDiskFile(path), "old");
    // One entry means that the abandoned file left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory), {}), 1);

    const std::string large(100'000, 'n');
    EXPECT_TRUE(AtomicFile::write(path, large));
    EXPECT_EQ(Md5::ofFile(path), Md5::of(large));
    EXPECT_FALSE(AtomicFile::write(directory + "/no/file", ""));
}

TEST_F(Files, MakingDirectoriesReportsFailure)
{
    EXPECT_TRUE(FileUtil::makeDirectories(directory + "/a/b/"));
    EXPECT_TRUE(FileUtil::makeDirectories(directory + "/a"));
    ASSERT_TRUE(AtomicFile::write(directory + "/a/b/file", ""));
    // A file in the way, the root and an empty path fail, whereas a directory that exists already
    // counts as made.
    for (const std::string& path : {directory + "/a/b/file/c", std::string("/"), std::string()})
        EXPECT_FALSE(FileUtil::makeDirectories(path)) << path;
}

TEST_F(Files, EmptyContentCountsAsMissing)
{
    ASSERT_TRUE(AtomicFile::write(directory + "/empty", ""));
    // readDiskFile() tells an empty file from an unreadable one; readFileIntoString() does not.
    EXPECT_EQ(FileUtil::readDiskFile(directory + "/empty"), "");
    EXPECT_FALSE(FileUtil::readFileIntoString(directory + "/empty"));
    EXPECT_FALSE(FileUtil::readDiskFile(directory));
}
