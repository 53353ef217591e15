/*
 * Keeps the game's side of sound: which clips exist, how long they are, what was started and which
 * music loops. The work on the device goes as orders to the speaker's thread, and each order
 * carries copies of what it needs. Begin is the gate for music and effects: it checks the clip,
 * records it and makes the speaker when one is wanted.
 */
#include "engine/audio/audio.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/assets.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t playedKept = 1000;

std::string FileOf(const std::string& clip) {
    return AssetPath(clip + ".ogg").string();
}

// Reads only the file's headers and its last page.
std::optional<float> ReadLength(const std::string& file) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!stream) return std::nullopt;
    const float seconds = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
    return seconds;
}

} // namespace

Audio::Audio(Output output) : output(output) {}

// Defined here because the header only declares Speaker, and unique_ptr needs the whole type to
// delete it.
Audio::~Audio() = default;

std::optional<float> Audio::ClipLength(const std::string& clip) {
    // Each clip is looked up on disk once. A missing one is remembered as well, so a file that
    // turns up later is not noticed.
    const auto [entry, isNew] = lengths.try_emplace(clip);
    if (isNew) entry->second = ReadLength(FileOf(clip));
    return entry->second;
}

void Audio::PlayMusic(const std::string& clip, float volume) {
    // Stopping comes before the check, so a missing clip leaves silence and an empty Music().
    StopMusic();
    if (!Begin(clip)) return;
    music = clip;
    if (speaker) speaker->Send([file = FileOf(clip), volume](Mixer& mixer) { mixer.PlayMusic(file, volume); });
}

void Audio::SetMusicVolume(float volume) {
    if (speaker) speaker->Send([volume](Mixer& mixer) { mixer.SetMusicVolume(volume); });
}

void Audio::StopMusic() {
    music.clear();
    if (speaker) speaker->Send([](Mixer& mixer) { mixer.StopMusic(); });
}

Audio::Voice Audio::PlayEffect(const std::string& clip, float volume) {
    if (!Begin(clip)) return 0;
    // Numbers start at 1, as zero means no voice, and are given out even when there is no speaker.
    const Mixer::Effect effect{.voice = ++lastVoice, .file = FileOf(clip), .volume = volume};
    if (speaker) speaker->Send([effect](Mixer& mixer) { mixer.PlayEffect(effect); });
    return effect.voice;
}

void Audio::SetEffectVolume(Voice voice, float volume) {
    if (speaker) speaker->Send([voice, volume](Mixer& mixer) { mixer.SetEffectVolume(voice, volume); });
}

void Audio::StopEffect(Voice voice) {
    if (speaker) speaker->Send([voice](Mixer& mixer) { mixer.StopEffect(voice); });
}

bool Audio::Begin(const std::string& clip) {
    if (!HasClip(clip)) {
        LogError("{}: the sound clip is missing or unreadable", clip);
        return false;
    }
    played.push_back(clip);
    if (played.size() > playedKept) played.pop_front();
    // Until the first clip has begun there is no speaker, and volume and stop calls send nothing.
    if (output == Output::Device && !speaker) speaker = std::make_unique<Speaker>();
    return true;
}

} // namespace engine
