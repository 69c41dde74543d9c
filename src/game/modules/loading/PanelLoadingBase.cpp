/*
 * Runs a loading panel from start to completion on the high-frequency update. startLoading
 * registers onUpdate, which advances the fraction until it is full; endLoading then stops the
 * updates and schedules notifyComplete. The registration itself marks a panel as running, and
 * m_completing marks the wait that follows.
 */
#include "game/modules/loading/PanelLoadingBase.h"

#include "game/modules/loading/LoadingMgr.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiEvents.h"
#include "ui/UiSystem.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kSecondsAtFull = 0.5f;

}  // namespace

void PanelLoadingBase::startLoading()
{
    if (isUpdating())
        return;
    m_shown = 0;
    m_speedUp = 1;
    onLoadingStarted();
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelLoadingBase::onUpdate);
}

void PanelLoadingBase::endLoading()
{
    stopUpdating();
    // Not an action: those can be swept away, and the player would be left on this panel.
    UiSystem::getInstance().scheduleUpdateOnce(kSecondsAtFull, this, &PanelLoadingBase::notifyComplete);
    m_completing = true;
}

void PanelLoadingBase::abandonLoading()
{
    // A panel can be stopped while it is filling or while it waits to complete. In neither state
    // there is nothing to undo, and onLoadingEnded is not called.
    const bool completing = std::exchange(m_completing, false);
    if (!isUpdating() && !completing)
        return;
    UiSystem::getInstance().unscheduleUpdate(this, &PanelLoadingBase::notifyComplete);
    stopUpdating();
    onLoadingEnded();
}

void PanelLoadingBase::fitToDevice()
{
    const UiSystem& ui = UiSystem::getInstance();
    CoordinateUtil::centerWindow(this);
    // The scale never drops below 1, so a shorter device keeps the background at full size.
    requireChild("m_PicBg")->setScale(std::max(ui.getDeviceScreenSize().height / ui.getDesignHeightInDevice(), 1.0f));
}

void PanelLoadingBase::onUpdate(SystemEvent& event)
{
    const LoadingMgr& loading = LoadingMgr::getInstance();
    // With 0.1 seconds at normal speed the step is 0.03: from 0.50 it reaches 0.53, or stops at
    // 0.52 if that is the target. A lowered target pulls the fraction back too.
    m_shown = std::min({m_shown + event.dt * LOADING_SPEED * m_speedUp, loading.getLoadingPercent(), 1.0f});
    updatePercent(m_shown, event.dt, loading.getLoadingState());
    if (m_shown >= 1.0f)
        endLoading();
}

bool PanelLoadingBase::isUpdating() const
{
    return UiSystem::getInstance().findRegisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelLoadingBase::onUpdate);
}

void PanelLoadingBase::stopUpdating()
{
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this);
}

void PanelLoadingBase::notifyComplete()
{
    m_completing = false;
    stopUpdating();
    // The panel cleans up before listeners hear of the completion, since they may change the
    // scene.
    onLoadingEnded();
    dispatchEvent(PanelLoadingEvent(PanelLoadingEvent::LOADING_COMPLETE));
}
