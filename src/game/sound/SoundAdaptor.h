#pragma once

#include <cstdint>
#include <string>

/// Hands each call to the player that this device uses. What that player cannot do is skipped.
class SoundAdaptor {
public:
    enum class SOUND_ENGINE : int32_t {
        ENGINE_SIMPLE = 1,  ///< engine::AudioPlayer.
        ENGINE_FMOD = 2,    ///< FMODSound.
    };

    static SoundAdaptor& getInstance();

    /// Chooses the player by the device model.
    void initialize();
    SOUND_ENGINE getSoundEngine() const { return m_engine; }
    /// Stops everything and releases what was loaded.
    void end();

    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic(bool release);
    void pauseBackgroundMusic();

    /// The effect's id; 0 when nothing plays.
    uint32_t playEffect(const std::string& file, bool loop);
    void stopEffect(uint32_t id);
    void stopAllEffects();

    void update();
    void suspend();
    void resume();

private:
    bool isSimple() const { return m_engine == SOUND_ENGINE::ENGINE_SIMPLE; }

    SOUND_ENGINE m_engine = SOUND_ENGINE::ENGINE_SIMPLE;
};
