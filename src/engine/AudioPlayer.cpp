/*
 * Plays sounds through the host's audio output and owns the clips it loads there. Music has two
 * slots, the current and the previous piece, so that going back to the previous one can reuse its
 * clip. Effects keep their clips by path until clear(), and their voices are listed so that
 * volume, stop and resume reach them. An id of 0 stands for no clip or no voice throughout.
 */
#include "engine/AudioPlayer.h"

#include "base/Host.h"
#include "base/StringUtil.h"
#include "engine/Files.h"
#include "engine/Immortal.h"

#include <algorithm>

namespace engine {
namespace {

AudioOutput& output()
{
    return Host::getInstance().audio();
}

AudioOutput::ClipId loadClip(std::string_view path, AudioOutput::ClipKind kind)
{
    const auto bytes = Files::getInstance().read(path);
    // A file that cannot be read and one that the output refuses both end as 0 and are logged
    // here, so callers need only test for 0.
    const AudioOutput::ClipId clip = bytes ? output().loadClip(std::string(path), asBytes(*bytes), kind) : 0;
    if (clip == 0)
        logUnusableFile("sound", path);
    return clip;
}

}  // namespace

AudioPlayer& AudioPlayer::getInstance()
{
    static Immortal<AudioPlayer> instance = new AudioPlayer;
    return *instance;
}

void AudioPlayer::playMusic(std::string_view path, bool loop)
{
    // The voice has to end before the clip under it may be released below.
    stopMusic();
    if (path != m_music.path) {
        // Going from A to B and back to A, B leaves, A returns from the previous slot, and B takes
        // that slot. Going on to C instead releases A and keeps B.
        Music leaving = std::exchange(m_music, {});
        // Only what the built-in assets still serve is sure to be what was loaded.
        if (m_previousMusic.path == path && m_previousMusic.builtIn && Files::getInstance().isBuiltIn(path))
            m_music = std::exchange(m_previousMusic, {});
        // Does nothing after a swap, as the slot was emptied by it.
        release(m_previousMusic);
        if (!leaving.builtIn)
            release(leaving);
        m_previousMusic = std::move(leaving);
    }
    // Also true for the same path after a failed load, which is thus tried again.
    if (m_music.clip == 0)
        m_music = {std::string(path), loadClip(path, AudioOutput::ClipKind::Stream),
                   Files::getInstance().isBuiltIn(path)};
    if (m_music.clip != 0)
        m_musicVoice = output().play(m_music.clip, loop, m_musicVolume);
}

void AudioPlayer::stopMusic(bool release)
{
    if (m_musicVoice != 0)
        output().stop(std::exchange(m_musicVoice, 0));
    if (release) {
        // The class name is needed because the parameter `release` hides the method.
        AudioPlayer::release(m_music);
        AudioPlayer::release(m_previousMusic);
    }
}

void AudioPlayer::release(Music& music)
{
    if (music.clip != 0)
        output().releaseClip(music.clip);
    // Clearing the record makes a second release of it harmless.
    music = {};
}

void AudioPlayer::pauseMusic()
{
    output().setPaused(m_musicVoice, true);
}

void AudioPlayer::resumeMusic()
{
    output().setPaused(m_musicVoice, false);
}

bool AudioPlayer::isMusicPlaying() const
{
    return output().isPlaying(m_musicVoice);
}

AudioPlayer::EffectId AudioPlayer::playEffect(std::string_view path, bool loop)
{
    auto loaded = m_effectClips.find(path);
    if (loaded == m_effectClips.end()) {
        const AudioOutput::ClipId clip = loadClip(path, AudioOutput::ClipKind::Sample);
        if (clip == 0)
            return 0;
        // Only loaded clips are stored, so a failed path is read again at the next call.
        loaded = m_effectClips.emplace(path, clip).first;
    }

    // Voices that have ended are dropped here, which keeps the list from growing with every effect
    // played.
    std::erase_if(m_effects, [](EffectId effect) { return !output().isPlaying(effect); });
    const EffectId effect = output().play(loaded->second, loop, m_effectsVolume);
    if (effect != 0)
        m_effects.push_back(effect);
    return effect;
}

void AudioPlayer::stopEffect(EffectId effect)
{
    // An id that is 0 or no longer listed is ignored.
    if (std::erase(m_effects, effect) > 0)
        output().stop(effect);
}

void AudioPlayer::stopAllEffects()
{
    for (const EffectId effect : std::exchange(m_effects, {}))
        output().stop(effect);
}

void AudioPlayer::resumeAllEffects()
{
    for (const EffectId effect : m_effects)
        output().setPaused(effect, false);
}

void AudioPlayer::setMusicVolume(float volume)
{
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    output().setVolume(m_musicVoice, m_musicVolume);
}

void AudioPlayer::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    for (const EffectId effect : m_effects)
        output().setVolume(effect, m_effectsVolume);
}

void AudioPlayer::clear()
{
    // Voices are stopped before the clips they play are released.
    stopMusic(true);
    stopAllEffects();
    for (const auto& [path, clip] : std::exchange(m_effectClips, {}))
        output().releaseClip(clip);
}

}  // namespace engine
