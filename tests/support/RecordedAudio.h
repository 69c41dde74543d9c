#pragma once

#include "base/AudioOutput.h"

#include <map>
#include <string>
#include <vector>

/// An audio output that makes no sound and remembers what it was asked. A voice that does not loop is over after
/// `kEffectSeconds` on the `Clock`.
class RecordedAudio final : public AudioOutput {
public:
    static constexpr double kEffectSeconds = 1;

    struct Voice {
        std::string name;  ///< The clip's.
        ClipId clip = 0;
        bool loop = false;
        float volume = 1;
        bool paused = false;
        bool stopped = false;
        double startedAt = 0;
    };

    /// Every voice ever started, in order.
    const std::vector<Voice>& voices() const { return m_voices; }
    /// How many voices were started whose name holds `part`.
    int timesPlayed(std::string_view part) const;
    /// The names of the voices that can be heard now.
    std::vector<std::string> audible() const;
    /// The name of the looping stream that can be heard now; empty for none.
    std::string music() const;
    size_t loadedClips() const { return m_clips.size(); }

    ClipId loadClip(const std::string& name, std::span<const uint8_t> file, ClipKind kind) override;
    void releaseClip(ClipId clip) override;
    VoiceId play(ClipId clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

private:
    struct Clip {
        std::string name;
        ClipKind kind;
    };

    std::map<ClipId, Clip> m_clips;
    ClipId m_lastClip = 0;
    std::vector<Voice> m_voices;  ///< A voice's id is its index + 1.
};
