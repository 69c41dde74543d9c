/*
 * Loads clips and plays them through SDL_mixer, with music on its single stream and samples on
 * numbered channels. Clips and voices draw their ids from one counter, and 0 means failure. A
 * voice is tied to the stream or to a channel by the last id written there, so controls on a
 * replaced or finished voice do nothing. When sound is muted or the device does not open, a dummy
 * driver takes its place and the same paths run.
 */
#include "desktop/SdlAudio.h"

#include "base/LogUtil.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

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
    // Undone, so that the next attempt starts the subsystem afresh and reads the driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice()
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

/// Ours to close, since the mixer forgets to when it does not know the format.
using Source = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

Source sourceOf(std::span<const uint8_t> file)
{
    return {SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), &SDL_RWclose};
}

int mixerVolume(float volume)
{
    // SDL_mixer takes a negative volume as a query, hence the clamp; 0.5 becomes 64 of 128.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

struct SdlAudio::Stream {
    explicit Stream(std::span<const uint8_t> file) : bytes(file.begin(), file.end()) {}

    // The order matters: music reads from source, which reads from bytes, and members are
    // destroyed last to first.
    std::vector<uint8_t> bytes;
    Source source = sourceOf(bytes);
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{Mix_LoadMUS_RW(source.get(), SDL_FALSE), &Mix_FreeMusic};
};

SdlAudio::SdlAudio(bool mute) : m_open(!mute && openDevice())
{
    // Logged before the silent attempt, which may replace SDL's error text.
    if (!m_open && !mute)
        LogUtil::info("no sound: %s", SDL_GetError());
    m_open = m_open || openSilentDevice();
    if (m_open)
        Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio()
{
    // Clips have to be freed while the mixer is still open.
    m_clips.clear();
    m_streams.clear();
    if (m_open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioOutput::ClipId SdlAudio::loadClip(const std::string& name, std::span<const uint8_t> file, ClipKind kind)
{
    if (!m_open)
        return 0;
    const ClipId clip = kind == ClipKind::Stream ? loadStream(file) : loadSample(file);
    if (clip == 0)
        LogUtil::debug("cannot decode %s: %s", name, Mix_GetError());
    return clip;
}

AudioOutput::ClipId SdlAudio::loadStream(std::span<const uint8_t> file)
{
    auto stream = std::make_unique<Stream>(file);
    if (!stream->music)
        return 0;
    m_streams.emplace(++m_lastId, std::move(stream));
    return m_lastId;
}

AudioOutput::ClipId SdlAudio::loadSample(std::span<const uint8_t> file)
{
    // The sample is decoded whole here, so neither the source nor the file is needed afterwards.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(sourceOf(file).get(), SDL_FALSE);
    if (!chunk)
        return 0;
    m_clips.try_emplace(++m_lastId, chunk, &Mix_FreeChunk);
    return m_lastId;
}

void SdlAudio::releaseClip(ClipId clip)
{
    // An id is in at most one of the maps, so the other erase does nothing.
    m_clips.erase(clip);
    m_streams.erase(clip);
}

AudioOutput::VoiceId SdlAudio::play(ClipId clip, bool loop, float volume)
{
    if (const auto stream = m_streams.find(clip); stream != m_streams.end()) {
        Mix_VolumeMusic(mixerVolume(volume));
        if (Mix_PlayMusic(stream->second->music.get(), loop ? -1 : 0) < 0)
            return 0;
        return m_streamingVoice = ++m_lastId;
    }

    const auto found = m_clips.find(clip);
    // With all channels busy this is -1, and the new sound is dropped rather than cutting off
    // another.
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
    if (isStreaming(voice))
        Mix_HaltMusic();
    else if (const int channel = channelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

void SdlAudio::setPaused(VoiceId voice, bool paused)
{
    if (isStreaming(voice))
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (const int channel = channelOf(voice); channel >= 0)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlAudio::setVolume(VoiceId voice, float volume)
{
    if (isStreaming(voice))
        Mix_VolumeMusic(mixerVolume(volume));
    else if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

bool SdlAudio::isPlaying(VoiceId voice) const
{
    return isStreaming(voice) || channelOf(voice) >= 0;
}

bool SdlAudio::isStreaming(VoiceId voice) const
{
    // A paused piece still counts as playing for the mixer.
    return voice != 0 && voice == m_streamingVoice && Mix_PlayingMusic();
}

int SdlAudio::channelOf(VoiceId voice) const
{
    // An id that is not found gives index 40, which the range test rejects. Slots that were never
    // used hold 0, so voice 0 must be excluded, and a finished sound leaves its id behind, so
    // Mix_Playing decides.
    const auto channel = static_cast<int>(std::ranges::find(m_voiceOnChannel, voice) - m_voiceOnChannel.begin());
    return voice != 0 && channel < kChannels && Mix_Playing(channel) ? channel : -1;
}

}  // namespace desktop
