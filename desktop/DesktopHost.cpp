/*
 * Runs the game library in a desktop window and plays the phone's part for it. run() describes the
 * device, starts the library, then loops: it handles waiting events, draws a frame and sleeps
 * until the next is due. Window events pause or resume the game; other input goes to the overlay
 * while a dialog is open and to the game otherwise, with the left mouse button as its one finger.
 */
#include "desktop/DesktopHost.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "desktop/Version.h"
#include "desktop/Window.h"

#include <algorithm>
#include <chrono>
#include <thread>

using lottaroo::TouchPhase;

namespace desktop {
namespace {

// Integer division gives 16,666 microseconds, a hair more than 60 frames a second.
constexpr std::chrono::microseconds kFrameTime{1'000'000 / 60};
constexpr size_t kAndroidIdLength = 16;

void passKey(const SDL_KeyboardEvent& key)
{
    // Backspace repeats while it is held; Back and Menu act once for each press.
    if (key.keysym.sym == SDLK_BACKSPACE)
        lottaroo::deleteBackward();
    else if (key.keysym.sym == SDLK_ESCAPE && !key.repeat)
        lottaroo::pressKey(lottaroo::Key::Back);
    else if (key.keysym.sym == SDLK_APPLICATION && !key.repeat)
        lottaroo::pressKey(lottaroo::Key::Menu);
}

}  // namespace

// deviceId is moved into m_deviceId, so m_phone is given the member, which the class must
// therefore declare before m_phone.
DesktopHost::DesktopHost(const Options& options, const std::filesystem::path& assets, std::string deviceId,
                         Window& window)
    : ConsoleHost(options.verbose),
      m_options(options),
      m_directories{assets / "", options.dataDirectory / "files/", options.dataDirectory / "settings/"},
      m_deviceId(std::move(deviceId)),
      m_window(window),
      m_overlay(window, assets / "fonts/"),
      m_audio(options.mute),
      m_keys(options.dataDirectory / "device.key"),
      m_phone(options.deploymentFile, m_deviceId, &lottaroo::sendDataToCpp)
{
    lottaroo::attachHost(this);
}

DesktopHost::~DesktopHost()
{
    // The host stays attached during the shutdown, as the library may still call it.
    lottaroo::shutDown();
    lottaroo::attachHost(nullptr);
}

bool DesktopHost::run()
{
    describeDevice();
    if (!lottaroo::init(m_window.viewSize().x, m_window.viewSize().y)) {
        LogUtil::error("the game could not start with the content in %s; --verbose tells more", m_directories.assets);
        return false;
    }
    if (m_options.signIn)
        lottaroo::restartWith(*m_options.signIn);

    // The screen's refresh cannot be relied on for the pace: it may be faster, or not be waited for at all.
    auto nextFrame = std::chrono::steady_clock::now();
    while (m_running) {
        SDL_Event event;
        // In the background the loop blocks here and draws nothing. The condition is evaluated
        // anew for each event, so the event that brings the window back also switches to polling,
        // and drawing resumes once the queue is empty.
        while (m_running && (m_inBackground ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            handle(event);
        drawFrame();
        // Due times advance by a fixed step, so oversleeping a little does not add up. After a
        // slow frame the lost time is dropped instead of being caught up in a burst: a frame due
        // at 17 ms but reached at 40 starts at 40, and the next is due at about 57.
        nextFrame = std::max(nextFrame + kFrameTime, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    return true;
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& text)
{
    m_overlay.show({title, text});
}

void DesktopHost::showInputDialog(const InputDialogRequest& request, InputCallback done)
{
    m_overlay.show({request, std::move(done)});
}

void DesktopHost::pushNotification(const std::string& text, const std::string& title, int64_t delayMs, int32_t)
{
    // The notification is only logged, with its delay cut to whole seconds: 1,500 ms reads as 1.
    LogUtil::info("notification in %d s: %s: %s", delayMs / 1000, title, text);
}

void DesktopHost::delNotificationJ(const std::string& text, const std::string& title, int64_t)
{
    LogUtil::debug("notification withdrawn: %s: %s", title, text);
}

void DesktopHost::describeDevice() const
{
    const std::string dumps = m_options.dataDirectory / "dumps";
    FileUtil::makeDirectories(dumps);
    lottaroo::setDumpFilePath(dumps);
    lottaroo::setDeviceId(m_deviceId);
    lottaroo::setAndroidId(m_deviceId.substr(0, kAndroidIdLength));
    lottaroo::setDeviceModel("Linux desktop");
    lottaroo::setVersionName(kVersionName);
    lottaroo::setPackageName("com.vorn.tesku.lottaroo");
    lottaroo::setAccounts(PhoneServices::kGoogleAccount);
}

void DesktopHost::drawFrame()
{
    // Asked for anew on each frame, so that a resized window takes effect at once.
    const SDL_Rect viewport = m_window.viewport();
    lottaroo::setViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    // When nothing was rendered, nothing is presented either, and the window keeps its last
    // picture.
    if (lottaroo::render()) {
        m_overlay.draw(m_phone.isBusy());
        m_window.present();
        // Logged once, after the first present. The desktopLaunch benchmark waits for this text,
        // so the two must change together.
        if (!std::exchange(m_hasDrawn, true))
            LogUtil::debug("the first frame is shown");
    }
}

void DesktopHost::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        const uint8_t change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN)
            setInBackground(true);
        else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                 change == SDL_WINDOWEVENT_SHOWN)
            setInBackground(false);
    } else if (m_overlay.hasDialog()) {
        // A dialog can open while the button is held. The release then goes to the overlay, so the
        // game's touch has to be ended here.
        cancelTouch();
        m_overlay.handle(event);
    } else {
        passToGame(event);
    }
}

void DesktopHost::passToGame(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(TouchPhase::Began, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // Set only between a press and its release, so the pointer moving with no button held is
        // no touch.
        if (m_finger)
            touch(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (m_finger && event.button.button == SDL_BUTTON_LEFT) {
            touch(TouchPhase::Ended, event.button.x, event.button.y);
            m_finger.reset();
        }
        break;
    case SDL_TEXTINPUT: lottaroo::insertText(event.text.text); break;
    case SDL_KEYDOWN: passKey(event.key); break;
    default: break;
    }
}

void DesktopHost::touch(TouchPhase phase, int mouseX, int mouseY)
{
    // Kept as the last position, which cancelTouch needs because it has no event to take one from.
    m_finger = m_window.toView(mouseX, mouseY);
    lottaroo::touch(phase, 0, m_finger->x, m_finger->y);
}

void DesktopHost::cancelTouch()
{
    if (const auto finger = std::exchange(m_finger, std::nullopt))
        lottaroo::touch(TouchPhase::Cancelled, 0, finger->x, finger->y);
}

void DesktopHost::setInBackground(bool inBackground)
{
    // One change can arrive as several window events, such as shown and restored; only the first
    // may reach the game.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    cancelTouch();
    if (inBackground)
        lottaroo::pause();
    else
        lottaroo::resume();
}

}  // namespace desktop
