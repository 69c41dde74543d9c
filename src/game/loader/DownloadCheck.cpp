#include "game/loader/DownloadCheck.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "base/Md5.h"
#include "base/StringUtil.h"
#include "game/loader/LoaderEvents.h"

namespace {

bool isDigest(const std::string& lowerCaseText)
{
    return lowerCaseText.size() == 32 && lowerCaseText.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

DownloadCheck checkStagedFile(const LoadingJob& job)
{
    Md5 digest;
    int64_t size = 0;
    const bool read = FileUtil::readDiskFileInPieces(job.stagingPath(), [&](std::string_view bytes) {
        digest.update(bytes);
        size += std::ssize(bytes);
    });
    if (!read)
        return {LoadResult::kWriteFailed, 0};

    const std::string expected = StringUtil::tolower(job.md5);
    const std::string found = digest.finish();
    if (size > job.byteLimit() || (job.size > 0 && size != job.size) || (isDigest(expected) && found != expected)) {
        LogUtil::error("downloaded %s is not the listed file: %lld bytes of %u, md5 %s", job.fileId, size, job.size,
                       found);
        return {LoadResult::kWrongBytes, 0};
    }
    return {LoadResult::kSuccess, static_cast<uint32_t>(size)};
}
