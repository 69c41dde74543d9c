#pragma once

#include "base/AudioOutput.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// The player for the one device model on which the engine's own does not work. It drives the host's audio output
/// directly, at full volume, and knows an effect by its file: stopping an effect stops its latest playing.
class FMODSound {
public:
    static FMODSound& getInstance();

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();

    /// The effect's id, the same for every playing of a file; 0 when the file cannot be played.
    uint32_t playEffect(const std::string& file, bool loop);
    void stopEffect(uint32_t id);
    void stopAllEffects();

    /// Lets go of music that has played to its end.
    void update();
    /// Releases the music and every cached effect.
    void end();

    /// A hash that ignores the case of letters.
    static uint32_t getHashCodeByString(std::string_view name);

private:
    struct Sound {
        AudioOutput::ClipId clip = 0;
        AudioOutput::VoiceId channel = 0;
    };

    Sound m_music;
    std::map<uint32_t, Sound> m_effects;
};
