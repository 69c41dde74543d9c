/*
 * Plays one piece of music and any number of effects through the host's audio output. Music is
 * loaded anew for each playing and released when stopped, while effect clips stay cached under the
 * hash of their file name until end(). The owner has to call update() regularly, as that is what
 * notices finished music.
 */
#include "game/sound/FMODSound.h"

#include "base/FileUtil.h"
#include "base/Host.h"
#include "base/StringUtil.h"

namespace {

constexpr float kFullVolume = 1.0f;

AudioOutput& output()
{
    return Host::getInstance().audio();
}

AudioOutput::ClipId loadClip(const std::string& file, AudioOutput::ClipKind kind)
{
    const auto bytes = FileUtil::readFileIntoString(file);
    // Clip 0 stands for a file that could not be read.
    return bytes ? output().loadClip(file, asBytes(*bytes), kind) : 0;
}

}  // namespace

FMODSound& FMODSound::getInstance()
{
    static FMODSound instance;
    return instance;
}

void FMODSound::playBackgroundMusic(const std::string& file, bool loop)
{
    // The old clip has to go before `m_music` is overwritten, or its id would be lost and never
    // released.
    stopBackgroundMusic();
    m_music.clip = loadClip(file, AudioOutput::ClipKind::Stream);
    m_music.channel = output().play(m_music.clip, loop, kFullVolume);
}

void FMODSound::stopBackgroundMusic()
{
    output().releaseClip(m_music.clip);
    m_music = {};
}

void FMODSound::pauseBackgroundMusic()
{
    output().setPaused(m_music.channel, true);
}

uint32_t FMODSound::playEffect(const std::string& file, bool loop)
{
    const uint32_t id = getHashCodeByString(file);
    // A failed load leaves no entry behind, so the next call tries the file again.
    if (!m_effects.contains(id)) {
        const AudioOutput::ClipId clip = loadClip(file, AudioOutput::ClipKind::Sample);
        if (clip == 0)
            return 0;
        m_effects[id].clip = clip;
    }
    Sound& effect = m_effects[id];
    // The new voice replaces the remembered one, so stopEffect reaches this playing and no earlier
    // one.
    effect.channel = output().play(effect.clip, loop, kFullVolume);
    return id;
}

void FMODSound::stopEffect(uint32_t id)
{
    if (const auto found = m_effects.find(id); found != m_effects.end())
        output().stop(found->second.channel);
}

void FMODSound::stopAllEffects()
{
    for (const auto& [id, effect] : m_effects)
        output().stop(effect.channel);
}

void FMODSound::update()
{
    if (m_music.clip != 0 && !output().isPlaying(m_music.channel))
        stopBackgroundMusic();
}

void FMODSound::end()
{
    stopBackgroundMusic();
    for (const auto& [id, effect] : m_effects)
        output().releaseClip(effect.clip);
    m_effects.clear();
}

uint32_t FMODSound::getHashCodeByString(std::string_view name)
{
    constexpr uint32_t kFnvPrime = 16777619;
    uint32_t hash = 0;
    // The cast keeps a negative `char` from spreading its sign over the upper bits. "ab" and "AB"
    // both give 65 after the first letter and 0x41006611 after the second; the product wraps
    // modulo 2^32.
    for (const char letter : StringUtil::toupper(name))
        hash = (hash * kFnvPrime) ^ static_cast<uint8_t>(letter);
    return hash;
}
