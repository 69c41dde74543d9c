#pragma once

#include <cstdint>
#include <string>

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
