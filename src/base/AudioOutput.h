#pragma once

#include <cstdint>
#include <span>
#include <string>

/// The host's loudspeaker: it decodes sound files from memory and mixes the voices that play them.
///
/// Ids are never 0 and never reused, and every operation ignores an id that is unknown or over. Render thread only.
class AudioOutput {
public:
    using ClipId = uint32_t;
    using VoiceId = uint32_t;

    enum class ClipKind {
        Sample,  ///< An effect, decoded once.
        Stream,  ///< Music, which the output may decode as it plays.
    };

    virtual ~AudioOutput() = default;

    /// Copies what it needs of a whole sound file. `name` only labels the clip. 0 when it cannot be decoded.
    virtual ClipId loadClip(const std::string& name, std::span<const uint8_t> file, ClipKind kind) = 0;
    /// Also stops the clip's voices.
    virtual void releaseClip(ClipId clip) = 0;

    /// `volume` runs from 0 to 1. 0 when the clip is unknown or no voice is free.
    virtual VoiceId play(ClipId clip, bool loop, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    /// True until the voice ends or is stopped, also while it is paused.
    virtual bool isPlaying(VoiceId voice) const = 0;
};
