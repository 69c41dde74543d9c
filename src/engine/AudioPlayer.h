#pragma once

#include "base/AudioOutput.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plays one piece of music and any number of effects on the host's audio output. Paths are those of Files; one that
/// cannot be loaded plays nothing and is logged.
class AudioPlayer {
public:
    /// Names one playing of an effect; 0 is none.
    using EffectId = AudioOutput::VoiceId;

    static AudioPlayer& getInstance();

    /// Takes the place of the music that was playing, which stays loaded for a while when it is a built-in asset.
    void playMusic(std::string_view path, bool loop);
    /// Without `release` the file stays loaded for the next playMusic() of it.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;

    /// Each file is decoded once.
    EffectId playEffect(std::string_view path, bool loop = false);
    void stopEffect(EffectId effect);
    void stopAllEffects();
    void resumeAllEffects();

    /// From 0 to 1; also for what is playing.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Stops everything and releases all that was loaded.
    void clear();

private:
    struct Music {
        std::string path;
        AudioOutput::ClipId clip = 0;
        bool builtIn = false;  ///< Loaded from the built-in assets, so that it stays right.
    };

    AudioPlayer() = default;

    static void release(Music& music);

    Music m_music;
    /// What played before it: scenes and pages go back and forth between two pieces, which are then read only once.
    Music m_previousMusic;
    AudioOutput::VoiceId m_musicVoice = 0;
    std::map<std::string, AudioOutput::ClipId, std::less<>> m_effectClips;
    std::vector<EffectId> m_effects;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

}  // namespace engine
