/*
 * Drives the UI's services, its per-frame updates, its input and its modal windows. A touch is
 * turned into design coordinates and goes to the capturing window if there is one, else to the
 * modal layer while that is visible, else to the current screen. Replacing the screen, or opening
 * or closing a modal window, drops the touched, focused and captured windows. The modal calls fail
 * until initialize has made the layers, and terminate stops the services in reverse order.
 */
#include "ui/UiSystem.h"

#include "engine/Graphics.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/ActionMgr.h"
#include "ui/layout/UiParser.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/UiResMgr.h"

namespace {

/// Moves a state bit that only one window has at a time.
void moveMark(WeakRef<IWindow>& marked, IWindow* window, uint32_t bit)
{
    if (marked == window)
        return;
    // The reference changes before the old window loses its bit, and is read again afterwards, so
    // the bit goes to whatever is marked by then.
    if (IWindow* previous = std::exchange(marked, window).get())
        previous->setWindowState(bit, false);
    if (marked)
        marked->setWindowState(bit, true);
}

}  // namespace

UiSystem& UiSystem::getInstance()
{
    static UiSystem instance;
    return instance;
}

bool UiSystem::initialize(float width, float height)
{
    if (!UiResMgr::getInstance().initialize() || !UiRenderer::getInstance().initialize() ||
        !UiParser::getInstance().initialize() || !ActionMgr::getInstance().initialize())
        return false;

    m_designSize = {width, height};
    m_deviceSize = engine::Graphics::getInstance().viewSize();
    // Width alone sets the scale: a 1000 by 500 design on a 2000 by 1200 device gets 2, is 1000
    // pixels high and leaves 100 above and below.
    m_scale = m_deviceSize.width / width;

    m_modalScreen = std::make_unique<ModalScreen>();
    m_modalScreen->setVisible(false);
    m_particleScreen = std::make_unique<ParticleScreen>();
    return m_modalScreen->initialize() && m_particleScreen->initialize();
}

void UiSystem::terminate()
{
    // Closing moves owned windows into m_orphans, so this has to come before that list is cleared.
    closeAllModalWindows();
    setCurrentScreen(nullptr);
    m_scheduler.cancelAll();
    m_orphans.clear();
    m_particleScreen.reset();
    m_modalScreen.reset();

    ActionMgr::getInstance().terminate();
    UiParser::getInstance().terminate();
    UiRenderer::getInstance().terminate();
    UiResMgr::getInstance().terminate();
}

void UiSystem::reset()
{
    dropInput();
    if (m_particleScreen)
        m_particleScreen->removeAllNodes();
    if (m_modalScreen)
        emptyModalScreen();
}

void UiSystem::systemUpdate(float dt)
{
    ActionMgr::getInstance().systemUpdate(dt);

    SystemEvent scheduled(SystemEvent::SCHEDULE_UPDATE);
    scheduled.setEventDispatcher(this);
    m_scheduler.update(dt, scheduled);

    dispatchEvent(SystemEvent(SystemEvent::HIGH_FREQ_UPDATE, dt));
}

Point UiSystem::convertTouchPos(Point devicePoint) const
{
    // Design y runs down from the top. With scale 2, design height 500 and offset 100, device
    // (500, 300) gives (250, 500 - 200 / 2), which is (250, 400).
    return {devicePoint.x / m_scale, m_designSize.height - (devicePoint.y - getDeviceOffsetY()) / m_scale};
}

Point UiSystem::convertDevicePos(Point designPoint) const
{
    return {designPoint.x * m_scale, (m_designSize.height - designPoint.y) * m_scale + getDeviceOffsetY()};
}

IWindow* UiSystem::getInputScreen() const
{
    if (m_modalScreen && m_modalScreen->isVisible())
        return m_modalScreen.get();
    return m_currentScreen.get();
}

void UiSystem::routeTouch(void (IWindow::*phase)(Point), Point devicePoint)
{
    m_mousePos = convertTouchPos(devicePoint);
    // A capture goes before the modal layer, so showing a modal window has to drop it.
    IWindow* target = m_captured ? m_captured.get() : getInputScreen();
    if (!target)
        return;
    // A window takes a touch in its parent's content space, which the parent's scroll shifts: a window captured in a
    // scrolled list is handed the point plus that scroll, or the touch would reach the row the scroll moved there.
    const IWindow* parent = target->getParent();
    (target->*phase)(parent ? CoordinateUtil::getLocalPosByScreenPos(parent, m_mousePos) : m_mousePos);
}

bool UiSystem::systemKeyPressed(KEY_CODE code)
{
    IWindow* screen = getInputScreen();
    return screen && screen->systemKeyPressed(code);
}

void UiSystem::systemChar(const std::string& text)
{
    if (m_focused)
        m_focused->systemChar(text);
}

IWindow* UiSystem::findWindowUnderPoint(Point point) const
{
    IWindow* screen = getInputScreen();
    return screen ? screen->findWindowUnderPoint(point) : nullptr;
}

void UiSystem::setTouchedWindow(IWindow* window)
{
    moveMark(m_touched, window, IWindow::WINDOW_STATE_TOUCHED);
}

void UiSystem::setFocusedWindow(IWindow* window)
{
    moveMark(m_focused, window, IWindow::WINDOW_STATE_FOCUSED);
}

bool UiSystem::captureMouseEvent(IWindow* window)
{
    if (m_captured || !window)
        return false;
    m_captured = window;
    return true;
}

bool UiSystem::releaseMouseEvent(const IWindow* window)
{
    // Without the null check, null would match an empty capture and count as a release.
    if (!window || m_captured != window)
        return false;
    m_captured.reset();
    return true;
}

/// A touch that is under way must not click anything on what comes next.
void UiSystem::dropInput()
{
    setTouchedWindow(nullptr);
    setFocusedWindow(nullptr);
    m_captured.reset();
}

bool UiSystem::setCurrentScreen(IScreen* screen)
{
    if (m_currentScreen == screen)
        return false;
    // Setting the same screen again returns above, so a touch under way there goes on.
    dropInput();
    m_currentScreen = screen;
    return true;
}

bool UiSystem::showModalWindow(IWindow* window)
{
    if (!m_modalScreen || !m_modalScreen->addChild(window))
        return false;
    window->registerEvent(WindowEvent::WINDOW_DESTROYED, this, &UiSystem::onModalWindowDestroyed);
    dropInput();
    CoordinateUtil::centerWindow(window);
    m_modalScreen->setVisible(true);
    // Closing the last window took the mask out, so it has to be put back here.
    m_modalScreen->setMaskState(true);
    return true;
}

bool UiSystem::closeModalWindow(IWindow* window)
{
    if (!m_modalScreen || !m_modalScreen->findChild(window))
        return false;
    takeOffModalScreen(window);
    dropInput();
    // The mask counts as one: closing one of two windows leaves 2 and the layer stays, closing the
    // other leaves 1 and hides it.
    if (m_modalScreen->getNumModalWindow() <= 1) {
        m_modalScreen->setMaskState(false);
        m_modalScreen->setVisible(false);
    }
    return true;
}

bool UiSystem::closeAllModalWindows()
{
    if (!m_modalScreen || !m_modalScreen->isVisible())
        return false;
    dropInput();
    emptyModalScreen();
    return true;
}

int UiSystem::getModalScreenChildNodeNum() const
{
    return m_modalScreen ? m_modalScreen->getNumModalWindow() : 0;
}

void UiSystem::takeOffModalScreen(IWindow* window)
{
    if (auto owned = m_modalScreen->detachChild(window))
        m_orphans.push_back(std::move(owned));
}

void UiSystem::emptyModalScreen()
{
    // Child 0 is asked for afresh each time, as every removal changes the children; the mask goes
    // too.
    while (IWindow* window = m_modalScreen->getChild(0))
        takeOffModalScreen(window);
    m_modalScreen->setVisible(false);
}

/// Left alone, the mask would stay up and block all input.
void UiSystem::onModalWindowDestroyed(const WindowEvent& event)
{
    // A window closed earlier is no longer a child, so its later destruction changes nothing here.
    closeModalWindow(static_cast<IWindow*>(event.getEventDispatcher()));
}
