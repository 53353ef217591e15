#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int musicFadeInMs = 150;
constexpr int stopFadeMs = 30; // Just enough not to click.

// An effect that waited this long, for the device to open, no longer belongs to what is on the screen.
constexpr auto longestDelay = 300ms;
// Copies of a clip that start together add up to one copy, too loud; a ten-piece match asks for ten.
constexpr auto shortestRepeat = 45ms;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

struct Mixer::Track {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

struct Mixer::Sample {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    Clock::time_point lastAsked;
};

Mixer::Mixer() : track(std::make_unique<Track>()) {
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
    if (open) {
        Mix_AllocateChannels(static_cast<int>(voiceOnChannel.size()));
    } else {
        LogInfo("No sound device, so the game is silent: {}", SDL_GetError());
    }
}

Mixer::~Mixer() {
    track.reset();
    samples.clear();
    if (open) Mix_CloseAudio();
    Mix_Quit();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayMusic(const std::string& file, float volume) {
    track->music.reset(Mix_LoadMUS(file.c_str()));
    SetMusicVolume(volume);
    // A loop starts amid the echo of its own ending, which the fade hides.
    if (!track->music || Mix_FadeInMusic(track->music.get(), -1, musicFadeInMs) != 0) {
        LogError("{}: {}", file, Mix_GetError());
    }
}

void Mixer::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

void Mixer::StopMusic() {
    Mix_FadeOutMusic(stopFadeMs);
    track->music.reset(); // Waits for the fade.
}

void Mixer::PlayEffect(const Effect& effect) {
    if (Clock::now() - effect.asked > longestDelay) return;
    Sample& sample = SampleOf(effect.file);
    if (!sample.chunk || effect.asked < sample.lastAsked + shortestRepeat) return;
    sample.lastAsked = effect.asked;

    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = static_cast<int>(std::ranges::min_element(voiceOnChannel) - voiceOnChannel.begin());
    voiceOnChannel[channel] = effect.voice;
    Mix_Volume(channel, MixerVolume(effect.volume));
    Mix_PlayChannel(channel, sample.chunk.get(), 0);
}

void Mixer::SetEffectVolume(int voice, float volume) {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void Mixer::StopEffect(int voice) {
    if (const auto channel = ChannelOf(voice)) Mix_FadeOutChannel(*channel, stopFadeMs);
}

std::optional<int> Mixer::ChannelOf(int voice) const {
    const auto found = std::ranges::find(voiceOnChannel, voice);
    if (found == voiceOnChannel.end()) return std::nullopt;
    return static_cast<int>(found - voiceOnChannel.begin());
}

Mixer::Sample& Mixer::SampleOf(const std::string& file) {
    auto& sample = samples[file];
    if (!sample) {
        sample = std::make_unique<Sample>();
        sample->chunk.reset(Mix_LoadWAV(file.c_str()));
        if (!sample->chunk) LogError("{}: {}", file, Mix_GetError());
    }
    return *sample;
}

} // namespace engine
