/*
 * Sends sound calls to one of two players, the engine's own or FMODSound, according to a choice
 * that initialize() makes once from the device model. Until then the engine's player is in use.
 * Calls that have no counterpart in FMODSound, such as the volume setters, do nothing when it is
 * chosen.
 */
#include "game/sound/SoundAdaptor.h"

#include "base/LogUtil.h"
#include "engine/AudioPlayer.h"
#include "game/platform/ISystemUtil.h"
#include "game/sound/FMODSound.h"

namespace {

// Compared as a whole and with case, so a longer model name that merely contains this one gets the
// engine's player.
constexpr std::string_view kModelWithoutBuiltInAudio = "GT-I9100";

engine::AudioPlayer& simple()
{
    return engine::AudioPlayer::getInstance();
}

FMODSound& direct()
{
    return FMODSound::getInstance();
}

}  // namespace

SoundAdaptor& SoundAdaptor::getInstance()
{
    static SoundAdaptor instance;
    return instance;
}

void SoundAdaptor::initialize()
{
    // Choose before playing anything: a later switch would leave sounds running in a player that
    // the calls no longer reach.
    const bool builtInWorks = ISystemUtil::getInstance().getDeviceModel() != kModelWithoutBuiltInAudio;
    m_engine = builtInWorks ? SOUND_ENGINE::ENGINE_SIMPLE : SOUND_ENGINE::ENGINE_FMOD;
    LogUtil::debug("the sound is %s", isSimple() ? "ENGINE_SIMPLE" : "ENGINE_FMOD");
}

void SoundAdaptor::end()
{
    isSimple() ? simple().clear() : direct().end();
}

void SoundAdaptor::setBackgroundMusicVolume(float volume)
{
    if (isSimple())
        simple().setMusicVolume(volume);
}

void SoundAdaptor::setEffectsVolume(float volume)
{
    if (isSimple())
        simple().setEffectsVolume(volume);
}

void SoundAdaptor::playBackgroundMusic(const std::string& file, bool loop)
{
    isSimple() ? simple().playMusic(file, loop) : direct().playBackgroundMusic(file, loop);
}

void SoundAdaptor::stopBackgroundMusic(bool release)
{
    // FMODSound releases its music on each stop, so `release` matters to the engine's player
    // alone.
    isSimple() ? simple().stopMusic(release) : direct().stopBackgroundMusic();
}

void SoundAdaptor::pauseBackgroundMusic()
{
    isSimple() ? simple().pauseMusic() : direct().pauseBackgroundMusic();
}

uint32_t SoundAdaptor::playEffect(const std::string& file, bool loop)
{
    return isSimple() ? simple().playEffect(file, loop) : direct().playEffect(file, loop);
}

void SoundAdaptor::stopEffect(uint32_t id)
{
    // An id means something only to the player that returned it, which holds as long as the choice
    // does not change.
    isSimple() ? simple().stopEffect(id) : direct().stopEffect(id);
}

void SoundAdaptor::stopAllEffects()
{
    isSimple() ? simple().stopAllEffects() : direct().stopAllEffects();
}

void SoundAdaptor::update()
{
    // Without this regular call, music that FMODSound has played to its end would keep its clip
    // loaded.
    if (!isSimple())
        direct().update();
}

void SoundAdaptor::suspend()
{
    stopBackgroundMusic(false);
    if (isSimple())
        simple().stopAllEffects();
}

void SoundAdaptor::resume()
{
    // With FMODSound, suspend() has already released the music, so there is nothing to resume and
    // it stays silent until it is played again.
    if (isSimple()) {
        simple().resumeAllEffects();
        simple().resumeMusic();
    }
}
