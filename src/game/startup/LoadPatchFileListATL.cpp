/*
 * Shows the loading progress, requests the remote patch list and passes the raw answer to
 * PatchFileMgr, which takes it from there.
 */
#include "game/startup/LoadPatchFileListATL.h"

#include "base/Constants.h"
#include "game/loader/LoaderMgr.h"
#include "game/loader/PatchFileMgr.h"
#include "game/modules/loading/LoadingMgr.h"
#include "game/modules/mise/HandlerMise.h"

void LoadPatchFileListATL::startLoading()
{
    LoadingMgr::getInstance().setLoadingPercent(LoadingMgr::LOADING_PERCENT_START_LOADING_PATCH_LIST,
                                                "get patch file list ...");
    LoaderMgr::getInstance().loadData(LoaderMgr::getResourceUrl(REMOTE_PATCH_FILE_LIST), this,
                                      &LoadPatchFileListATL::onAnswer);
}

void LoadPatchFileListATL::onAnswer(LoadDataEvent& answer)
{
    // Finishing comes first, so a failed download ends the step too; PatchFileMgr then receives no
    // remote list.
    finishLoading();
    if (!answer.isSuccess())
        return;
    HandlerMise::getInstance().platformLog(HandlerMise::LOGIN_LOG_ID::PATCH_LIST_RECEIVED);
    PatchFileMgr::getInstance().initRemotePatchFileList(answer.data);
}
