/*
 * Checks sound by what comes out of it. One test compares the answers of Audio with silent output
 * and with a device that cannot be opened, and the others send SDL's output to a file through
 * Recording and measure its loudest sample. A Recording has to be made before the Audio or Mixer
 * it listens to, because SDL reads the environment when it opens the device.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

const std::string music = "Sound/BGM/Quo_lobby";
const std::string click = "Sound/SFX/ui_click";

// Makes SDL's sound device a file for as long as it lives.
class Recording {
public:
    Recording() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~Recording() {
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove(file);
    }

    // The loudest sample so far, once that much more sound has been written. Gives up after half a minute.
    int PeakAfter(double seconds) const {
        // A frame is two channels of two bytes, hence the 4: half a second is 88200 bytes on top
        // of what is already there.
        const size_t wanted = Bytes().size() + static_cast<size_t>(seconds * 44100 * 4);
        for (int tries = 0; tries < 3000 && Bytes().size() < wanted; ++tries) std::this_thread::sleep_for(10ms);
        const std::string bytes = Bytes();
        // Covers the recording from its very start and not just the new part, so a check for
        // silence has to come before anything loud.
        int peak = 0;
        // A file read in the middle of a write may end in half a sample, which the bound leaves
        // out.
        for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
            int16_t sample = 0;
            std::memcpy(&sample, &bytes[at], sizeof sample);
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

private:
    std::string Bytes() const { return ReadFile(file).value_or(""); }

    // The process id keeps test processes that run side by side out of each other's recording.
    std::filesystem::path file = testing::TempDir() + "recording-" + std::to_string(getpid());
};

TEST(Audio, AnswersAlikeWhenSilentAndWhenThereIsNoDevice) {
    // No SDL driver has this name, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    for (const auto output : {Audio::Output::Silent, Audio::Output::Device}) {
        ClearLog();
        Audio audio(output);
        EXPECT_NEAR(audio.ClipLength(music).value_or(0), 60, 0.001);
        audio.PlayMusic(music);
        EXPECT_NE(audio.PlayEffect(click), 0);
        EXPECT_EQ(audio.Music(), music);
        EXPECT_EQ(LoggedErrorCount(), 0);

        EXPECT_EQ(audio.PlayEffect("Sound/SFX/nothing"), 0);
        audio.PlayMusic("Sound/BGM/nothing");
        // Asking for missing music also ends the piece that was playing.
        EXPECT_EQ(audio.Music(), "");
        // One error for each of the two missing clips. Neither appears in Played.
        EXPECT_EQ(LoggedErrorCount(), 2);
        EXPECT_THAT(audio.Played(), testing::ElementsAre(music, click));
    }
    unsetenv("SDL_AUDIODRIVER");
    ClearLog();
}

TEST(Audio, MusicReachesTheDeviceAtItsVolume) {
    const Recording recording;
    Audio audio(Audio::Output::Device);
    // Starts at volume 0, so the silence measured first shows that the later peak comes from the
    // volume change.
    audio.PlayMusic(music, 0);
    EXPECT_EQ(recording.PeakAfter(0.3), 0);
    audio.SetMusicVolume(1);
    EXPECT_GT(recording.PeakAfter(0.5), 1000);
}

// All voices share one file and one moment, which makes them simultaneous copies to the mixer. The
// recording is declared first and so outlives the mixer that writes to it.
int PeakOfClicks(int count, Mixer::Clock::duration askedIn) {
    const Recording recording;
    Mixer mixer;
    const auto asked = Mixer::Clock::now() + askedIn;
    for (int voice = 1; voice <= count; ++voice) {
        mixer.PlayEffect({.voice = voice, .file = AssetPath(click + ".ogg"), .asked = asked});
    }
    return recording.PeakAfter(0.3);
}

TEST(Mixer, PlaysSimultaneousCopiesOnceAndDropsLateEffects) {
    const int single = PeakOfClicks(1, 1h); // In the future, so that a busy machine cannot make it late.
    EXPECT_GT(single, 5000);
    // Ten copies mixed together would be louder than one, so an equal peak means that one was
    // played.
    EXPECT_EQ(PeakOfClicks(10, 1h), single);
    // Asked for a second ago, the click is too late and is dropped, which leaves pure silence.
    EXPECT_EQ(PeakOfClicks(1, -1s), 0);
}

} // namespace
} // namespace engine
