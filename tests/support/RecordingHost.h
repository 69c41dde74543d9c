#pragma once

#include "base/Host.h"
#include "game/platform/DeviceFacts.h"
#include "protocol/IMsg.h"
#include "support/RecordedAudio.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

/// A host that only remembers what it was asked, installed for as long as it lives. It needs no GL and starts nothing.
///
/// It tells the library the facts of one test phone, as the phone does before anything runs, and puts back those it
/// found when it goes. The library copies the facts at their first use in a process, whichever host is installed
/// then, so every host tells the same.
///
/// An "Assert error" box that the test has not taken with `takeAssertErrors` fails the test when the host goes.
/// With LOTTAROO_LOG set in the environment, the log is printed as well.
class RecordingHost : public Host {
public:
    struct MessageBox {
        std::string title;
        std::string text;
    };

    struct Notification {
        std::string text;
        std::string title;
        int64_t delayMs = 0;
        int32_t maxNotify = 0;
    };

    static constexpr std::string_view kDeviceId = "test-device";
    static constexpr std::string_view kVersionName = "1.2.3";

    /// Keeps its files in `dataDirectory`, or without one in a fresh directory that it removes again.
    explicit RecordingHost(std::filesystem::path dataDirectory = {});
    ~RecordingHost() override;

    const std::filesystem::path& dataDirectory() const { return m_dataDirectory; }

    std::vector<std::string> logLines() const;
    /// Whether a log line holds `part`.
    bool logged(std::string_view part) const;
    /// Removes the "Assert error" boxes from `messageBoxes`, and gives their texts.
    std::vector<std::string> takeAssertErrors();

    /// The local messages of this class that the game has sent, oldest first.
    template <class Msg>
    std::vector<Msg> sent() const
    {
        std::vector<Msg> messages;
        for (const auto& message : m_messages) {
            if (const auto* wanted = dynamic_cast<const Msg*>(message.get()))
                messages.push_back(*wanted);
        }
        return messages;
    }

    /// Frees the log, the local messages and the notifications, for a test that measures memory.
    void forgetRecords();

    /// Confirms the open input dialog with this text. It fails the test when none is open.
    void submitInput(const std::string& text);

    std::vector<MessageBox> messageBoxes;
    std::vector<std::vector<uint8_t>> localFrames;
    std::vector<Notification> pushedNotifications;
    std::vector<Notification> deletedNotifications;
    std::optional<InputDialogRequest> inputDialog;  ///< The one that is open.
    bool keyboardVisible = false;
    bool keyStorageWorks = true;  ///< Clear it to make protecting and unprotecting fail.
    bool hasQuit = false;

    void log(LogPriority priority, const std::string& line) override;
    HostDirectories directories() const override;
    void showMessageBox(const std::string& title, const std::string& text) override;
    void showInputDialog(const InputDialogRequest& request, InputCallback done) override;
    void setKeyboardVisible(bool visible) override { keyboardVisible = visible; }
    void sendLocalFrame(std::span<const uint8_t> frame) override;
    void pushNotification(const std::string& text, const std::string& title, int64_t delayMs,
                          int32_t maxNotify) override;
    void delNotificationJ(const std::string& text, const std::string& title, int64_t delayMs) override;
    RecordedAudio& audio() override { return m_audio; }
    std::optional<std::string> protect(std::string_view secret) override;
    std::optional<std::string> unprotect(std::string_view sealed) override;
    void quit() override { hasQuit = true; }

private:
    std::filesystem::path m_dataDirectory;
    std::optional<TemporaryDirectory> m_ownDirectory;
    Host* m_previousHost = nullptr;
    const DeviceFacts m_previousFacts = DeviceFacts::getInstance();
    RecordedAudio m_audio;
    InputCallback m_inputDone;
    std::vector<std::shared_ptr<const IMsg>> m_messages;

    mutable std::mutex m_logMutex;
    std::vector<std::string> m_logLines;
};
