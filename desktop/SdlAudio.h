#pragma once

#include "base/AudioOutput.h"

#include <array>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace desktop {

/// The sound card, through SDL_mixer. On a machine without one, sounds run their course unheard.
///
/// Music is decoded as it plays, on the mixer's one stream: starting a piece ends the one before.
class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(bool mute);
    ~SdlAudio() override;

    ClipId loadClip(const std::string& name, std::span<const uint8_t> file, ClipKind kind) override;
    void releaseClip(ClipId clip) override;
    VoiceId play(ClipId clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

private:
    static constexpr int kChannels = 40;

    struct Stream;

    ClipId loadStream(std::span<const uint8_t> file);
    ClipId loadSample(std::span<const uint8_t> file);
    bool isStreaming(VoiceId voice) const;
    /// The mixer channel on which the voice still plays; -1 for none, which the mixer would take for "all".
    int channelOf(VoiceId voice) const;

    bool m_open = false;
    uint32_t m_lastId = 0;
    std::map<ClipId, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> m_clips;
    std::array<VoiceId, kChannels> m_voiceOnChannel{};
    std::map<ClipId, std::unique_ptr<Stream>> m_streams;
    VoiceId m_streamingVoice = 0;
};

}  // namespace desktop
