#include "android/jni/JavaHost.h"

#include "android/jni/Java.h"
#include "base/AudioOutput.h"
#include "base/StringUtil.h"

#include <dlfcn.h>

#include <cstdio>
#include <utility>

using java::StaticMethod;

namespace {

constexpr const char* kActivity = "com/vorn/tesku/lottaroo/Lottaroo";
constexpr const char* kMessages = "com/vorn/tesku/lottaroo/msgs/MsgMgr";
constexpr const char* kAudio = "com/vorn/tesku/lottaroo/Audio";
constexpr const char* kLogTag = "lottaroo";

class JavaAudioOutput final : public AudioOutput {
public:
    ClipId loadClip(const std::string& name, std::span<const uint8_t> file, ClipKind kind) override
    {
        const StaticMethod method(kAudio, "loadClip", "(Ljava/lang/String;[BZ)I");
        return static_cast<ClipId>(method.callForInt(name, file, kind == ClipKind::Stream));
    }
    void releaseClip(ClipId clip) override { StaticMethod(kAudio, "releaseClip", "(I)V").call(clip); }
    VoiceId play(ClipId clip, bool loop, float volume) override
    {
        return static_cast<VoiceId>(StaticMethod(kAudio, "play", "(IZF)I").callForInt(clip, loop, volume));
    }
    void stop(VoiceId voice) override { StaticMethod(kAudio, "stop", "(I)V").call(voice); }
    void setPaused(VoiceId voice, bool paused) override
    {
        StaticMethod(kAudio, "setPaused", "(IZ)V").call(voice, paused);
    }
    void setVolume(VoiceId voice, float volume) override
    {
        StaticMethod(kAudio, "setVolume", "(IF)V").call(voice, volume);
    }
    bool isPlaying(VoiceId voice) const override
    {
        return StaticMethod(kAudio, "isPlaying", "(I)I").callForInt(voice) != 0;
    }
};

}  // namespace

JavaHost& JavaHost::getInstance()
{
    // Never destroyed: singletons log from their destructors, in any order.
    static auto* const instance = new JavaHost;
    return *instance;
}

void JavaHost::setDirectories(const HostDirectories& directories)
{
    const auto withSlash = [](const std::string& path) { return StringUtil::formatDir(path) + '/'; };
    m_directories = {withSlash(directories.assets), withSlash(directories.externalFiles),
                     withSlash(directories.settings)};
}

void JavaHost::finishInputDialog(const std::optional<std::string>& text)
{
    if (const InputCallback done = std::exchange(m_inputDone, {}); done && text)
        done(*text);
}

void JavaHost::log(LogPriority priority, const std::string& line)
{
    // Not through Java: lines also come from threads that it does not know, and from the crash handler.
    using SystemLog = int (*)(int priority, const char* tag, const char* text);
    static const auto systemLog = reinterpret_cast<SystemLog>(dlsym(RTLD_DEFAULT, "__android_log_write"));
    if (systemLog)
        systemLog(static_cast<int>(priority), kLogTag, line.c_str());
    else
        std::fprintf(stderr, "%d/%s: %s\n", static_cast<int>(priority), kLogTag, line.c_str());
}

void JavaHost::showMessageBox(const std::string& title, const std::string& text)
{
    StaticMethod(kActivity, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V").call(title, text);
}

void JavaHost::showInputDialog(const InputDialogRequest& request, InputCallback done)
{
    m_inputDone = std::move(done);
    StaticMethod(kActivity, "showInputDialog", "(Ljava/lang/String;Ljava/lang/String;III)V")
        .call(request.title, request.text, static_cast<int32_t>(request.mode), static_cast<int32_t>(request.flag),
              request.maxLength);
}

void JavaHost::setKeyboardVisible(bool visible)
{
    StaticMethod(kActivity, "setKeyboardVisible", "(Z)V").call(visible);
}

void JavaHost::sendLocalFrame(std::span<const uint8_t> frame)
{
    StaticMethod(kMessages, "sendDataToJava", "([B)V").call(frame);
}

void JavaHost::pushNotification(const std::string& text, const std::string& title, int64_t delayMs, int32_t maxNotify)
{
    StaticMethod(kActivity, "pushMessage", "(Ljava/lang/String;Ljava/lang/String;JI)V")
        .call(text, title, delayMs, maxNotify);
}

void JavaHost::delNotificationJ(const std::string& text, const std::string& title, int64_t delayMs)
{
    StaticMethod(kActivity, "delMessage", "(Ljava/lang/String;Ljava/lang/String;J)V").call(text, title, delayMs);
}

AudioOutput& JavaHost::audio()
{
    static auto* const output = new JavaAudioOutput;
    return *output;
}

std::optional<std::string> JavaHost::protect(std::string_view secret)
{
    return StaticMethod(kActivity, "protect", "([B)[B").callForBytes(asBytes(secret));
}

std::optional<std::string> JavaHost::unprotect(std::string_view sealed)
{
    return StaticMethod(kActivity, "unprotect", "([B)[B").callForBytes(asBytes(sealed));
}

void JavaHost::quit()
{
    StaticMethod(kActivity, "quit", "()V").call();
}
