#pragma once

#include "desktop/ConsoleHost.h"
#include "desktop/Options.h"
#include "desktop/SdlAudio.h"
#include "desktop/overlay/Overlay.h"
#include "phone/KeyStore.h"
#include "phone/PhoneServices.h"

namespace desktop {

/// Plays the part of the phone and its activity: it feeds the library frames and input, and does what the library asks.
class DesktopHost final : public ConsoleHost {
public:
    /// The options name the deployment file, also when the servers are this process's own.
    DesktopHost(const Options& options, const std::filesystem::path& assets, std::string deviceId, Window& window);
    ~DesktopHost() override;

    /// Runs the game until it ends or the window is closed. False, with the reason logged, when it could not start.
    [[nodiscard]] bool run();

    HostDirectories directories() const override { return m_directories; }
    void showMessageBox(const std::string& title, const std::string& text) override;
    void showInputDialog(const InputDialogRequest& request, InputCallback done) override;
    void sendLocalFrame(std::span<const uint8_t> frame) override { m_phone.receive(frame); }
    void pushNotification(const std::string& text, const std::string& title, int64_t delayMs,
                          int32_t maxNotify) override;
    void delNotificationJ(const std::string& text, const std::string& title, int64_t delayMs) override;
    AudioOutput& audio() override { return m_audio; }
    std::optional<std::string> protect(std::string_view secret) override { return m_keys.seal(secret); }
    std::optional<std::string> unprotect(std::string_view sealed) override { return m_keys.open(sealed); }
    void quit() override { m_running = false; }

private:
    void describeDevice() const;
    void drawFrame();
    void handle(const SDL_Event& event);
    void passToGame(const SDL_Event& event);
    void touch(lottaroo::TouchPhase phase, int mouseX, int mouseY);
    void cancelTouch();
    void setInBackground(bool inBackground);

    Options m_options;
    HostDirectories m_directories;
    std::string m_deviceId;
    Window& m_window;
    Overlay m_overlay;
    SdlAudio m_audio;
    KeyStore m_keys;
    PhoneServices m_phone;
    std::optional<SDL_FPoint> m_finger;  ///< Where it is, while it is down.
    bool m_running = true;
    bool m_hasDrawn = false;
    bool m_inBackground = false;
};

}  // namespace desktop
