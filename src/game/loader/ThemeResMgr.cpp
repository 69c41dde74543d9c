/*
 * Brings a theme, background or mini game into use in two steps: fetch its outdated packages, then
 * register their contents. The three kinds run through the same code, each with its own Channel
 * that holds the batch, the current id, the events to raise and the function that registers. A
 * download call goes through prepare and start; finish then follows either at once, when nothing
 * is outdated, or from the batch's completion event. The init functions can also be called
 * directly, without a download, and remember the ids they have handled.
 */
#include "game/loader/ThemeResMgr.h"

#include "base/Constants.h"
#include "base/LogUtil.h"
#include "game/loader/LoaderEvents.h"
#include "game/loader/PatchFileMgr.h"
#include "game/loader/ThemePackages.h"
#include "game/modules/slot/SlotMgr.h"
#include "game/sound/SoundMgr.h"
#include "ui/resources/UiResMgr.h"

#include <algorithm>

namespace {

using ThemePackages::Announce;
using ThemePackages::fileId;

constexpr int32_t kBuiltInId = 1;
// Slot themes are numbered from this base, and they need shared packages besides their own.
constexpr int32_t kSlotThemeIdBase = 1000;

std::vector<std::string> themeFiles(int32_t themeId)
{
    return {fileId(ThemePackages::theme(themeId)), fileId(ThemePackages::sound(themeId))};
}

std::vector<std::string> miniGameFiles(int32_t miniGameId)
{
    return {fileId(ThemePackages::miniGame(miniGameId)), fileId(ThemePackages::script(miniGameId))};
}

bool areUpToDate(const std::vector<std::string>& fileIds)
{
    // Files that the server's list does not name count as up to date, so before that list arrives
    // the answer is true.
    return std::ranges::all_of(fileIds, [](const auto& id) { return PatchFileMgr::getInstance().isUpToDate(id); });
}

/// Registers what all slot themes share.
bool initSlotBaseRes()
{
    const bool registered = SlotMgr::getInstance().onBasePackageLoaded();
    SoundMgr::getInstance().initSlotBaseSound();
    return registered;
}

}  // namespace

ThemeResMgr& ThemeResMgr::getInstance()
{
    static ThemeResMgr instance;
    return instance;
}

ThemeResMgr::ThemeResMgr()
    : m_theme{ThemeResMgrEvent::THEME_RES_DOWNLOAD_PROGRESS, ThemeResMgrEvent::THEME_RES_DOWNLOAD_SUCCESS,
              ThemeResMgrEvent::THEME_RES_DOWNLOAD_FAILED, &ThemeResMgrEvent::themeId, &ThemeResMgr::initThemeRes},
      m_background{ThemeResMgrEvent::THEME_BG_RES_DOWNLOAD_PROGRESS, ThemeResMgrEvent::THEME_BG_RES_DOWNLOAD_SUCCESS,
                   ThemeResMgrEvent::THEME_BG_RES_DOWNLOAD_FAILED, &ThemeResMgrEvent::themeId,
                   &ThemeResMgr::initThemeBgRes},
      m_miniGame{ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_PROGRESS, ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_SUCCESS,
                 ThemeResMgrEvent::MINIGAME_RES_DOWNLOAD_FAILED, &ThemeResMgrEvent::miniGameId,
                 &ThemeResMgr::initMiniGameRes}
{
    // The handlers keep a pointer to their channel. This holds because the channels are members of
    // the one static instance and do not move.
    for (Channel* channel : {&m_theme, &m_background, &m_miniGame}) {
        channel->batch.registerEvent(BatchLoaderEvent::DOWNLOAD_PROGRESS, this,
                                     [this, channel](BatchLoaderEvent& event) { onBatchProgress(*channel, event); });
        channel->batch.registerEvent(BatchLoaderEvent::DOWNLOAD_COMPLETE, this,
                                     [this, channel](BatchLoaderEvent& event) { onBatchComplete(*channel, event); });
    }
}

bool ThemeResMgr::initialize()
{
    // The results are not checked, so start-up goes on even if the built-in theme fails to
    // register.
    initThemeRes(kBuiltInId);
    initThemeBgRes(kBuiltInId);
    return true;
}

void ThemeResMgr::terminate()
{
    for (Channel* channel : {&m_theme, &m_background, &m_miniGame})
        channel->registered.clear();
}

bool ThemeResMgr::reset()
{
    // The registered ids are kept: a reset abandons downloads, while packages already mounted
    // remain in use.
    for (Channel* channel : {&m_theme, &m_background, &m_miniGame}) {
        channel->batch.reset();
        channel->currentId = 0;
    }
    return true;
}

bool ThemeResMgr::downloadThemeRes(int32_t themeId)
{
    auto files = themeFiles(themeId);
    // The shared slot packages join the theme's own batch, so success is reported only when both
    // are there.
    if (themeId >= kSlotThemeIdBase)
        files.insert(files.end(), BASE_PACKAGES_SLOT.begin(), BASE_PACKAGES_SLOT.end());
    if (!prepare(m_theme, themeId, files))
        return false;
    // The start event must come before start, which may raise success or failure before it
    // returns.
    dispatchEvent(m_theme.makeEvent(ThemeResMgrEvent::THEME_RES_DOWNLOAD_START));
    return start(m_theme);
}

bool ThemeResMgr::downloadThemeBgRes(int32_t bgId)
{
    // When prepare refuses because a download is running, start is not reached and the running
    // batch is left alone.
    return prepare(m_background, bgId, {fileId(ThemePackages::background(bgId))}) && start(m_background);
}

bool ThemeResMgr::downloadMiniGameRes(int32_t miniGameId)
{
    return prepare(m_miniGame, miniGameId, miniGameFiles(miniGameId)) && start(m_miniGame);
}

bool ThemeResMgr::initThemeRes(int32_t themeId)
{
    if (m_theme.registered.contains(themeId))
        return true;
    // A failed mount is no error here, since a built-in theme has no zip. Whether the theme is
    // usable is decided by loading its lists, which comes after the mount so that they can be
    // found inside the zip.
    ThemePackages::mount(fileId(ThemePackages::theme(themeId)), Announce::No);
    if (!UiResMgr::getInstance().loadLists(ThemePackages::theme(themeId)))
        return false;
    if (themeId > kSlotThemeIdBase && !initSlotBaseRes())
        return false;
    // Sound is optional: without its package the theme is still registered, only its sound
    // configuration is not loaded.
    if (ThemePackages::mount(fileId(ThemePackages::sound(themeId)), Announce::ToHost))
        SoundMgr::getInstance().loadThemeResConfig(themeId);
    // The id is recorded only at the end, so a theme that failed on the way is tried again at the
    // next call.
    m_theme.registered.insert(themeId);
    return true;
}

bool ThemeResMgr::initThemeBgRes(int32_t bgId)
{
    // The insertion doubles as the check for a first call. Unlike a theme, a background is marked
    // before the work is done, so it is attempted once and the result is true regardless.
    if (m_background.registered.insert(bgId).second) {
        const std::string folder = ThemePackages::background(bgId);
        ThemePackages::mount(fileId(folder), Announce::ToHost);
        UiResMgr::getInstance().loadImagePieceFromXml(folder + "/ImagePieceList.xml");
    }
    return true;
}

bool ThemeResMgr::initMiniGameRes(int32_t miniGameId)
{
    if (m_miniGame.registered.insert(miniGameId).second) {
        const std::string folder = ThemePackages::miniGame(miniGameId);
        // Both zips are mounted before the lists are loaded, as the lists lie in the package
        // folder. As with backgrounds, the id is already marked and later calls do nothing.
        ThemePackages::mount(fileId(ThemePackages::script(miniGameId)), Announce::No);
        ThemePackages::mount(fileId(folder), Announce::ToHost);
        UiResMgr::getInstance().loadEachList(folder);
    }
    return true;
}

bool ThemeResMgr::checkThemeResUpToDate(int32_t themeId) const
{
    return areUpToDate(themeFiles(themeId));
}

bool ThemeResMgr::checkMiniGameUpToDate(int32_t miniGameId) const
{
    return areUpToDate(miniGameFiles(miniGameId));
}

ThemeResMgrEvent ThemeResMgr::Channel::makeEvent(std::string_view id) const
{
    ThemeResMgrEvent event(id);
    // The channel chooses the field that takes the id: a background's goes into themeId, a mini
    // game's into miniGameId, and the other stays 0.
    event.*eventField = currentId;
    return event;
}

bool ThemeResMgr::prepare(Channel& channel, int32_t id, const std::vector<std::string>& fileIds)
{
    // This check must precede the reset, which would abort the running download and replace the id
    // that its events carry.
    if (channel.batch.isDownloading())
        return false;
    channel.batch.reset();
    channel.currentId = id;
    // Only outdated files are kept, so the batch may end up empty; start relies on that count.
    for (const std::string& file : fileIds)
        channel.batch.addOutdatedFile(file);
    LogUtil::debug("number of theme files to download %d", channel.batch.getNumFiles());
    return true;
}

bool ThemeResMgr::start(Channel& channel)
{
    // The result means different things: with files to fetch it tells whether the download began,
    // without any it tells whether registration succeeded.
    return channel.batch.getNumFiles() > 0 ? channel.batch.startDownload() : finish(channel);
}

bool ThemeResMgr::finish(Channel& channel)
{
    // Downloaded packages that cannot be registered are reported as a failure with a read error,
    // so success is raised only for content that is ready for use.
    if (!(this->*channel.registerPackages)(channel.currentId)) {
        notifyFailure(channel, LoadResult::kReadFailed);
        return false;
    }
    dispatchEvent(channel.makeEvent(channel.successEvent));
    return true;
}

void ThemeResMgr::notifyFailure(const Channel& channel, int32_t code)
{
    ThemeResMgrEvent event = channel.makeEvent(channel.failedEvent);
    event.failedCode = code;
    dispatchEvent(event);
}

void ThemeResMgr::onBatchProgress(const Channel& channel, const BatchLoaderEvent& batchEvent)
{
    ThemeResMgrEvent event = channel.makeEvent(channel.progressEvent);
    event.progress = batchEvent.progress;
    dispatchEvent(event);
}

void ThemeResMgr::onBatchComplete(Channel& channel, const BatchLoaderEvent& batchEvent)
{
    if (batchEvent.allFilesDownloadingSuccess)
        finish(channel);
    else
        notifyFailure(channel, batchEvent.failedCode);
}
