#include "desktop/SdlAudio.h"

#include "base/LogUtil.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice()
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

/// Music too is decoded at once: its loops are short, and the mixer has only one stream.
Mix_Chunk* decode(std::span<const uint8_t> file)
{
    // Closed here, since the mixer forgets to when it does not know the format.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose);
    return Mix_LoadWAV_RW(source.get(), SDL_FALSE);
}

int mixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

SdlAudio::SdlAudio(bool mute) : m_open(!mute && openDevice())
{
    if (!m_open && !mute)
        LogUtil::info("no sound: %s", SDL_GetError());
    m_open = m_open || openSilentDevice();
    if (m_open)
        Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio()
{
    m_clips.clear();
    if (m_open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioOutput::ClipId SdlAudio::loadClip(const std::string& name, std::span<const uint8_t> file, ClipKind)
{
    Mix_Chunk* chunk = m_open ? decode(file) : nullptr;
    if (!chunk) {
        LogUtil::debug("cannot decode %s: %s", name, Mix_GetError());
        return 0;
    }
    m_clips.try_emplace(++m_lastId, chunk, &Mix_FreeChunk);
    return m_lastId;
}

void SdlAudio::releaseClip(ClipId clip)
{
    m_clips.erase(clip);
}

AudioOutput::VoiceId SdlAudio::play(ClipId clip, bool loop, float volume)
{
    const auto found = m_clips.find(clip);
    const int channel = found == m_clips.end() ? -1 : Mix_GroupAvailable(-1);
    if (channel < 0)
        return 0;
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, found->second.get(), loop ? -1 : 0) < 0)
        return 0;
    return m_voiceOnChannel[static_cast<size_t>(channel)] = ++m_lastId;
}

void SdlAudio::stop(VoiceId voice)
{
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlAudio::setPaused(VoiceId voice, bool paused)
{
    if (const int channel = channelOf(voice); channel >= 0)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlAudio::setVolume(VoiceId voice, float volume)
{
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

bool SdlAudio::isPlaying(VoiceId voice) const
{
    return channelOf(voice) >= 0;
}

int SdlAudio::channelOf(VoiceId voice) const
{
    const auto channel = static_cast<int>(std::ranges::find(m_voiceOnChannel, voice) - m_voiceOnChannel.begin());
    return voice != 0 && channel < kChannels && Mix_Playing(channel) ? channel : -1;
}

}  // namespace desktop
