#include "game/loader/BatchLoader.h"

#include "base/LogUtil.h"
#include "game/loader/LoaderMgr.h"
#include "game/loader/PatchFileMgr.h"

#include <algorithm>

bool BatchLoader::addFile(const std::string& fileId, const std::string& url)
{
    if (m_state != State::Idle || findFile(fileId))
        return false;
    auto& file = m_files.emplace_back(std::make_shared<File>());
    file->id = fileId;
    file->url = url;
    m_tally.expectedBytes += PatchFileMgr::getInstance().getRemoteFileInfo(fileId).size;
    return true;
}

void BatchLoader::addOutdatedFile(const std::string& fileId)
{
    const PatchFileMgr& patches = PatchFileMgr::getInstance();
    if (const auto url = patches.getRemoteFileUrl(fileId); url && !patches.isUpToDate(fileId))
        addFile(fileId, *url);
}

bool BatchLoader::startDownload()
{
    if (m_state != State::Idle)
        return false;
    m_state = State::Downloading;
    if (m_files.empty()) {
        finish();
        return true;
    }
    // Over a copy: a file that is on the device completes at once, and its listener may reset the batch.
    for (const auto& file : std::vector(m_files)) {
        if (findFile(file->id) == file)
            LoaderMgr::getInstance().loadFile(file->id, file->url, this, &BatchLoader::onLoadFileEvent);
    }
    return true;
}

void BatchLoader::reset()
{
    LoaderMgr::getInstance().removeLoadingHandler(this);
    m_files.clear();
    m_tally = {};
    m_state = State::Idle;
}

std::shared_ptr<BatchLoader::File> BatchLoader::findFile(const std::string& fileId) const
{
    const auto found = std::ranges::find(m_files, fileId, &File::id);
    return found != m_files.end() ? *found : nullptr;
}

void BatchLoader::onLoadFileEvent(LoadFileEvent& event)
{
    const auto file = findFile(event.fileId);
    if (!file)
        return;
    if (event.getId() == LoadFileEvent::LOAD_FILE_COMPLETE) {
        onFileComplete(*file, event);
        return;
    }
    updatePercent(m_tally.completedBytes + event.downloadSize);
    BatchLoaderEvent progress(BatchLoaderEvent::DOWNLOAD_PROGRESS);
    progress.fileId = event.fileId;
    progress.progress = m_tally.percent;
    dispatchEvent(progress);
}

void BatchLoader::onFileComplete(File& file, const LoadFileEvent& event)
{
    ++m_tally.completed;
    m_tally.completedBytes += event.totalSize;
    updatePercent(m_tally.completedBytes);
    if (event.isSuccess()) {
        ++m_tally.succeeded;
    } else {
        m_tally.failedFileId = event.fileId;
        m_tally.failedCode = event.resultCode;
    }
    LogUtil::debug("last loading result %d", event.resultCode);

    BatchLoaderEvent outcome(event.isSuccess() ? BatchLoaderEvent::LOAD_FILE_SUCCESS
                                               : BatchLoaderEvent::LOAD_FILE_FAILED);
    outcome.fileId = event.fileId;
    outcome.failedCode = event.resultCode;
    file.listeners.dispatchEvent(outcome);

    if (isDownloading() && m_tally.completed == m_files.size())
        finish();
}

void BatchLoader::updatePercent(int64_t bytes)
{
    const auto expected = static_cast<float>(m_tally.expectedBytes);
    m_tally.percent = expected > 0 ? std::min(static_cast<float>(bytes) / expected, 1.0f) : 0.0f;
}

void BatchLoader::finish()
{
    m_state = State::Finished;
    LogUtil::debug("last loading complete %d", m_tally.failedCode);
    BatchLoaderEvent event(BatchLoaderEvent::DOWNLOAD_COMPLETE);
    event.fileId = m_tally.failedFileId;
    event.progress = 1.0f;
    event.allFilesDownloadingSuccess = isAllFilesDownloadingSuccess();
    event.failedCode = m_tally.failedCode;
    dispatchEvent(event);
}
