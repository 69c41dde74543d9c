#pragma once

#include <cstdint>
#include <string>

/// The most bytes that a download may bring, so that no server can fill the device or the memory. The largest of the
/// game's packages is about 1 MiB, and its longest fetched text, the patch list, takes about 60 bytes a file: both
/// bounds leave more than ten times that room, and keep every byte count well inside 32 bits.
inline constexpr int64_t kMaxFileBytes = int64_t{16} << 20;  ///< A file whose size the patch list does not give.
inline constexpr int64_t kMaxDataBytes = int64_t{2} << 20;   ///< A body that is handed to the caller as text.

enum class LOADING_TYPE : int32_t {
    FILE = 1,  ///< Stored in the external files directory.
    DATA = 2,  ///< Handed to the listener as a string.
};

/// One thing to fetch.
struct LoadingJob {
    LOADING_TYPE type = LOADING_TYPE::DATA;
    std::string fileId;
    std::string url;
    std::string localPath = {};  ///< Files only.
    std::string md5 = {};        ///< Files only: what the remote patch list says, if it lists the file.
    uint32_t size = 0;           ///< Files only: the size that the remote patch list gives, or 0 for none.

    /// How many bytes the transfer may bring: a sized file no more than its size.
    int64_t byteLimit() const
    {
        if (type == LOADING_TYPE::DATA)
            return kMaxDataBytes;
        return size > 0 ? int64_t{size} : kMaxFileBytes;
    }

    /// Where the bytes are written. The main thread gives the file its real name once it is whole and checked.
    std::string stagingPath() const { return localPath + ".part"; }
};

/// How a job ended.
struct DownloadResult {
    int32_t code = 0;  ///< See LoadResult.
    int32_t downloadedBytes = 0;
    int32_t totalBytes = 0;  ///< What the server announced, or else what arrived.
    std::string body = {};   ///< Data jobs only.
};
