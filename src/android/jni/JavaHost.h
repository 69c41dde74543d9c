#pragma once

#include "base/Host.h"

/// The host on a phone: each operation calls a static Java method, and is skipped when that method is absent.
/// docs/host.md lists them.
class JavaHost final : public Host {
public:
    static JavaHost& getInstance();

    /// Call before the first init. A "/" is added where one is missing.
    void setDirectories(const HostDirectories& directories);
    /// The input dialog has closed, with this text or, when it was cancelled, with none.
    void finishInputDialog(const std::optional<std::string>& text);

    void log(LogPriority priority, const std::string& line) override;
    HostDirectories directories() const override { return m_directories; }
    void showMessageBox(const std::string& title, const std::string& text) override;
    void showInputDialog(const InputDialogRequest& request, InputCallback done) override;
    void setKeyboardVisible(bool visible) override;
    void sendLocalFrame(std::span<const uint8_t> frame) override;
    void pushNotification(const std::string& text, const std::string& title, int64_t delayMs,
                          int32_t maxNotify) override;
    void delNotificationJ(const std::string& text, const std::string& title, int64_t delayMs) override;
    AudioOutput& audio() override;
    std::optional<std::string> protect(std::string_view secret) override;
    std::optional<std::string> unprotect(std::string_view sealed) override;
    void quit() override;

private:
    HostDirectories m_directories;
    InputCallback m_inputDone;
};
