#pragma once

#include "game/loader/LoadingJob.h"

#include <cstdint>

/// What a file job has left at its staging path, held against the patch list's entry for it.
struct DownloadCheck {
    int32_t code = 0;   ///< `LoadResult::kSuccess`, `kWrongBytes`, or `kWriteFailed` when there is no whole file.
    uint32_t size = 0;  ///< The bytes that are there.
};

/// Reads the staged file through. The entry's size must match when it gives one, and its MD5 when it is a digest and
/// not a plain version tag; a file that the list does not name passes with any bytes within its bound.
[[nodiscard]] DownloadCheck checkStagedFile(const LoadingJob& job);
