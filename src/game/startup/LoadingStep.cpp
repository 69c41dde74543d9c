/*
 * The loading flag is set before startLoading() runs, so a step that finishes inside
 * startLoading() stays finished.
 */
#include "game/startup/LoadingStep.h"

#include "base/LogUtil.h"
#include "game/loader/LoaderMgr.h"

void LoadingStep::onStart()
{
    m_tick.reset();
    m_loading = true;
    startLoading();
}

void LoadingStep::onInternalStop()
{
    LogUtil::debug("Tick:%s %f", getName(), m_tick.getPassedSeconds());
}

void LoadingStep::onInternalAbort()
{
    LoaderMgr::getInstance().removeLoadingHandler(this);
}
