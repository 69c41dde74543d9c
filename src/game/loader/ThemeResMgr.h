#pragma once

#include "base/IEventDispatcher.h"
#include "game/loader/BatchLoader.h"

#include <cstdint>
#include <set>
#include <string>

/// Raised on ThemeResMgr.
class ThemeResMgrEvent : public IEvent {
public:
    EVENT_ID(THEME_RES_DOWNLOAD_START);
    EVENT_ID(THEME_RES_DOWNLOAD_SUCCESS);
    EVENT_ID(THEME_RES_DOWNLOAD_FAILED);
    EVENT_ID(THEME_RES_DOWNLOAD_PROGRESS);
    EVENT_ID(THEME_BG_RES_DOWNLOAD_SUCCESS);
    EVENT_ID(THEME_BG_RES_DOWNLOAD_FAILED);
    EVENT_ID(THEME_BG_RES_DOWNLOAD_PROGRESS);
    EVENT_ID(MINIGAME_RES_DOWNLOAD_SUCCESS);
    EVENT_ID(MINIGAME_RES_DOWNLOAD_FAILED);
    EVENT_ID(MINIGAME_RES_DOWNLOAD_PROGRESS);

    using IEvent::IEvent;

    int32_t themeId = 0;     ///< The theme's resource id, or the background's id.
    int32_t miniGameId = 0;  ///< Mini-game events only.
    float progress = 0.0f;
    int32_t failedCode = 0;  ///< See LoadResult.
};

/// Downloads and registers the packages of one theme, one background and one mini game at a time.
///
/// A download is refused (false) while another of its kind runs. With nothing to fetch, its result is raised before
/// the call returns: listen first. What has been registered stays so for the whole run; the run's end takes the
/// packages' search entries and lists away, and the next run in the same process registers them anew.
class ThemeResMgr : public IEventDispatcher {
public:
    static ThemeResMgr& getInstance();

    /// Registers the built-in theme and background.
    bool initialize();
    void terminate();
    bool reset();

    bool downloadThemeRes(int32_t themeId);
    bool downloadThemeBgRes(int32_t bgId);
    bool downloadMiniGameRes(int32_t miniGameId);

    /// Registering makes a package's files, pieces, styles and sounds known to the game.
    bool initThemeRes(int32_t themeId);
    bool initThemeBgRes(int32_t bgId);
    bool initMiniGameRes(int32_t miniGameId);

    bool checkThemeResUpToDate(int32_t themeId) const;
    bool checkThemeBgResUpToDate(int32_t /*bgId*/) const { return true; }
    bool checkMiniGameUpToDate(int32_t miniGameId) const;

    bool isDownloadingThemeRes() const { return m_theme.batch.isDownloading(); }
    bool isDownloadingThemeBgRes() const { return m_background.batch.isDownloading(); }
    bool isDownloadingMiniGame() const { return m_miniGame.batch.isDownloading(); }

    /// The id of the running download of each kind, or else of the last.
    int32_t getCurrDownloadingThemeResId() const { return m_theme.currentId; }
    int32_t getCurrDownloadingthemeBgResId() const { return m_background.currentId; }
    int32_t getCurrDownloadingMiniGameId() const { return m_miniGame.currentId; }

    float getThemeResDownloadingPercent() const { return m_theme.batch.getDownloadingPercent(); }
    float getThemeBgResDownloadingPercent() const { return m_background.batch.getDownloadingPercent(); }
    float getMiniGameDownloadingPercent() const { return m_miniGame.batch.getDownloadingPercent(); }

    void resetThemeBgResDownloadingState() { m_background.batch.reset(); }
    void resetMiniGameDownloadingState() { m_miniGame.batch.reset(); }

private:
    /// One kind of download: what sets it apart from the others, and its state.
    struct Channel {
        std::string_view progressEvent;
        std::string_view successEvent;
        std::string_view failedEvent;
        int32_t ThemeResMgrEvent::* eventField;
        bool (ThemeResMgr::*registerPackages)(int32_t);

        BatchLoader batch = {};
        int32_t currentId = 0;
        std::set<int32_t> registered = {};

        ThemeResMgrEvent makeEvent(std::string_view id) const;
    };

    ThemeResMgr();

    static bool prepare(Channel& channel, int32_t id, const std::vector<std::string>& fileIds);
    bool start(Channel& channel);
    bool finish(Channel& channel);
    void notifyFailure(const Channel& channel, int32_t code);
    void onBatchProgress(const Channel& channel, const BatchLoaderEvent& batchEvent);
    void onBatchComplete(Channel& channel, const BatchLoaderEvent& batchEvent);

    Channel m_theme;
    Channel m_background;
    Channel m_miniGame;
};
