/*
 * Keeps a table of loaded clips and a growing list of voices, and works out from the Clock which
 * voices still play. Voices are never removed, so ids stay valid and old ones can still be
 * counted. An id of 0 means failure for clips and voices alike.
 */
#include "support/RecordedAudio.h"

#include "base/Clock.h"

#include <algorithm>

namespace {

// A paused or looping voice stays live however long ago it began. Otherwise one started at 5.0 s
// is live until just before 6.0 s.
bool isLive(const RecordedAudio::Voice& voice)
{
    return !voice.stopped &&
           (voice.loop || voice.paused || Clock::monotonicSeconds() < voice.startedAt + RecordedAudio::kEffectSeconds);
}

// Stricter than live: a voice at volume 0 still plays but is not heard.
bool isAudible(const RecordedAudio::Voice& voice)
{
    return isLive(voice) && !voice.paused && voice.volume > 0;
}

}  // namespace

int RecordedAudio::timesPlayed(std::string_view part) const
{
    return static_cast<int>(std::ranges::count_if(
        m_voices, [&](const Voice& voice) { return voice.name.find(part) != std::string::npos; }));
}

std::vector<std::string> RecordedAudio::audible() const
{
    std::vector<std::string> names;
    for (const Voice& voice : m_voices) {
        if (isAudible(voice))
            names.push_back(voice.name);
    }
    return names;
}

std::string RecordedAudio::music() const
{
    const auto found = std::ranges::find_if(m_voices, [&](const Voice& voice) {
        // The lookup with at() cannot miss: releaseClip() stops the voices of a clip before
        // erasing it, and a stopped voice fails isAudible() first.
        return isAudible(voice) && voice.loop && m_clips.at(voice.clip).kind == ClipKind::Stream;
    });
    return found == m_voices.end() ? "" : found->name;
}

AudioOutput::ClipId RecordedAudio::loadClip(const std::string& name, std::span<const uint8_t> file, ClipKind kind)
{
    if (file.empty())
        return 0;
    // Ids count up from 1 and are not reused, so voices of a released clip are not taken for those
    // of a later one.
    m_clips[++m_lastClip] = {name, kind};
    return m_lastClip;
}

void RecordedAudio::releaseClip(ClipId clip)
{
    // The |= keeps voices that had been stopped earlier stopped.
    for (Voice& voice : m_voices)
        voice.stopped |= voice.clip == clip;
    m_clips.erase(clip);
}

AudioOutput::VoiceId RecordedAudio::play(ClipId clip, bool loop, float volume)
{
    if (!m_clips.contains(clip))
        return 0;
    // The name is copied into the voice, so that it outlasts the clip.
    m_voices.push_back({m_clips[clip].name, clip, loop, volume, false, false, Clock::monotonicSeconds()});
    return static_cast<VoiceId>(m_voices.size());
}

void RecordedAudio::stop(VoiceId voice)
{
    if (isPlaying(voice))
        m_voices[voice - 1].stopped = true;
}

void RecordedAudio::setPaused(VoiceId voice, bool paused)
{
    // Paused voices count as playing, so they can be resumed here; finished, stopped or unknown
    // ones are left as they are.
    if (isPlaying(voice))
        m_voices[voice - 1].paused = paused;
}

void RecordedAudio::setVolume(VoiceId voice, float volume)
{
    if (isPlaying(voice))
        m_voices[voice - 1].volume = volume;
}

bool RecordedAudio::isPlaying(VoiceId voice) const
{
    return voice > 0 && voice <= m_voices.size() && isLive(m_voices[voice - 1]);
}
