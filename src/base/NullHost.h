#pragma once

#include "base/AudioOutput.h"
#include "base/Host.h"

/// An audio output that has no device: every clip loads, and every voice is over at once.
class SilentAudioOutput final : public AudioOutput {
public:
    ClipId loadClip(const std::string&, std::span<const uint8_t>, ClipKind) override { return ++m_lastId; }
    void releaseClip(ClipId) override {}
    VoiceId play(ClipId, bool, float) override { return ++m_lastId; }
    void stop(VoiceId) override {}
    void setPaused(VoiceId, bool) override {}
    void setVolume(VoiceId, float) override {}
    bool isPlaying(VoiceId) const override { return false; }

private:
    uint32_t m_lastId = 0;
};

/// The host of a process that has installed none. It prints errors and message boxes and ignores the rest.
class NullHost : public Host {
public:
    void log(LogPriority priority, const std::string& line) override;
    HostDirectories directories() const override { return {}; }
    void showMessageBox(const std::string& title, const std::string& text) override;
    void showInputDialog(const InputDialogRequest&, InputCallback) override {}
    void setKeyboardVisible(bool) override {}
    void sendLocalFrame(std::span<const uint8_t>) override {}
    void pushNotification(const std::string&, const std::string&, int64_t, int32_t) override {}
    void delNotificationJ(const std::string&, const std::string&, int64_t) override {}
    AudioOutput& audio() override { return m_audio; }
    std::optional<std::string> protect(std::string_view) override { return std::nullopt; }
    std::optional<std::string> unprotect(std::string_view) override { return std::nullopt; }
    void quit() override {}

private:
    SilentAudioOutput m_audio;
};
