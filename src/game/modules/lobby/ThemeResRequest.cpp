/*
 * Takes one theme request from the check of its packages to the caller's callback. `start` stores
 * the callback, `startLoadingThemeRes` subscribes to the theme manager and begins the download,
 * and `onSuccess` or `onFailed` drops the subscription. After a failure the player's answer leads
 * either back into `startLoadingThemeRes` or to the lobby. Callback and loading scene flag stay
 * stored, so a retry can use them again.
 */
#include "game/modules/lobby/ThemeResRequest.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/modules/msg_box/MsgBoxError.h"

namespace {

// A download that is half done shows as 0.45, and a finished one as 0.9.
constexpr float kDownloadShare = 0.9f;  // Of the loading bar.

void returnToLobby()
{
    // Ended while it is not shown, the loading scene would pull the player out of the next room half a second later.
    if (LoadingMgr& loading = LoadingMgr::getInstance(); loading.isLoading())
        loading.endLoading(SCENE_IDS::LOBBY, LOADING_PANEL_TYPE::THEME);
}

void refuse(const char* reason, const char* title)
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(locateGetTranslation(reason), locateGetTranslation(title), MsgBoxCommon::kOk);
    box.showUnheard();
    returnToLobby();
}

void showProgress(float fraction, const char* state)
{
    LoadingMgr::getInstance().setLoadingPercent(fraction, locateGetTranslation(state));
}

}  // namespace

void ThemeResRequest::start(int32_t themeResId, bool useLoadingScene, std::function<void()> onReady)
{
    m_onReady = std::move(onReady);
    m_useLoadingScene = useLoadingScene;
    if (ThemeResMgr::getInstance().checkThemeResUpToDate(themeResId))
        startLoadingThemeRes(themeResId);
    else
        refuse("Please waiting for the theme resources download complete", "Downloading");
}

void ThemeResRequest::startLoadingThemeRes(int32_t themeResId)
{
    ThemeResMgr& themes = ThemeResMgr::getInstance();
    // Clears what an earlier attempt may have registered, so a retry does not add the same
    // handlers twice.
    themes.unregisterEvent(this);
    if (themes.isDownloadingThemeRes()) {
        refuse("Please waiting for download complete", "Waiting");
        return;
    }
    if (m_useLoadingScene) {
        // The bar is reset before the scene starts, so it does not open with the value of an
        // earlier loading.
        showProgress(0, "start loading theme resources");
        LoadingMgr::getInstance().startLoading(SCENE_IDS::LOADING, LOADING_PANEL_TYPE::THEME);
    }
    // Registered before the download is asked for, because success may be reported from inside
    // that call.
    themes.registerEvent(ThemeResMgrEvent::THEME_RES_DOWNLOAD_SUCCESS, this, &ThemeResRequest::onSuccess);
    themes.registerEvent(ThemeResMgrEvent::THEME_RES_DOWNLOAD_FAILED, this, &ThemeResRequest::onFailed);
    themes.registerEvent(ThemeResMgrEvent::THEME_RES_DOWNLOAD_PROGRESS, this, [](const ThemeResMgrEvent& event) {
        showProgress(kDownloadShare * event.progress, "downloading theme res");
    });
    themes.downloadThemeRes(themeResId);
}

void ThemeResRequest::onSuccess()
{
    // Unregistered before the callback runs: if that starts another request, dropping the
    // subscriptions afterwards would take away the new ones.
    ThemeResMgr::getInstance().unregisterEvent(this);
    m_onReady();
}

void ThemeResRequest::onFailed(const ThemeResMgrEvent& event)
{
    ThemeResMgr::getInstance().unregisterEvent(this);
    std::string description = HandlerMise::getInstance().getErrorStr(HandlerMise::ERROR_KIND::LOAD, event.failedCode);
    // An error code without a text of its own gets a general one; the code itself is shown in
    // either case.
    if (description.empty()) {
        description = locateGetTranslation(
            "Something happened and your new slots got lost along the way! Click [ OK ] to try again!");
    }
    MsgBoxError& box = MsgBoxError::getInstance();
    box.setupUi(locateGetTranslation("download failed"),
                strformat(locateGetTranslation("Error #:%d"), event.failedCode), description);
    box.show(this, &ThemeResRequest::onErrorAnswered);
}

void ThemeResRequest::onErrorAnswered(const MsgBoxEvent& event)
{
    if (event.getButtonType() == MsgBoxEvent::BUTTON::OK) {
        // The id is not kept here, so the theme manager is asked which theme it was.
        startLoadingThemeRes(ThemeResMgr::getInstance().getCurrDownloadingThemeResId());
    } else {
        // Giving up fills the bar and then ends the loading scene. If that scene was not in use,
        // `returnToLobby` changes nothing.
        showProgress(1, "downloading theme resources...");
        returnToLobby();
    }
}
