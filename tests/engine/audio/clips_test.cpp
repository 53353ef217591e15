// Measures the clips that the build rendered.

#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <span>

#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr size_t rate = 44100;

using Samples = std::span<const float>;

// The measurements use the left channel alone, as samples from -1 to 1. Only the peak takes in
// every channel.
struct Clip {
    std::string path;
    std::vector<float> left;
    float peak = 0; // Of any channel.

    double Seconds() const { return static_cast<double>(left.size()) / rate; }
};

Clip Decode(const std::string& path) {
    int channels = 0, sampleRate = 0;
    short* data = nullptr;
    // The frame count is per channel, and a negative one reports failure. The samples of all
    // channels lie interleaved in one block that the decoder allocates.
    const int frames = stb_vorbis_decode_filename(AssetPath(path).c_str(), &channels, &sampleRate, &data);
    if (frames <= 0 || sampleRate != rate) throw DataError(path, "not a 44.1 kHz sound file");
    Clip clip{.path = path};
    for (int i = 0; i < frames * channels; ++i) {
        const float sample = data[i] / 32768.f;
        clip.peak = std::max(clip.peak, std::abs(sample));
        // In a stereo file these are samples 0, 2, 4 and so on.
        if (i % channels == 0) clip.left.push_back(sample);
    }
    // The block comes from malloc, so it goes back through free.
    std::free(data);
    return clip;
}

std::vector<Clip> DecodeAll(std::string_view folder) {
    std::vector<Clip> clips;
    for (const std::string& path : ListAssets(folder)) clips.push_back(Decode(path));
    return clips;
}

// Mean power relative to full scale: a constant 1 gives about 0 and a constant 0.1 about -20. The
// tiny starting energy keeps the logarithm finite for silence, which comes out near -166 for one
// second. The samples must not be empty, as their number is the divisor.
double Decibels(Samples samples) {
    double energy = 1e-12;
    for (const float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

// Of the loudest twentieth of a second, which is how loud a short sound seems.
double LoudestDecibels(Samples samples) {
    // 2205 samples, moved on by 551 at a time. The overlap keeps a short burst from being split
    // between two windows and measured too quiet. A clip shorter than one window yields -200.
    constexpr size_t window = rate / 20;
    double loudest = -200;
    for (size_t at = 0; at + window <= samples.size(); at += window / 4) {
        loudest = std::max(loudest, Decibels(samples.subspan(at, window)));
    }
    return loudest;
}

// The largest jump between neighbouring samples, which tells how abruptly the wave moves without
// any click.
float LargestStep(Samples samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

void ExpectSeamlessLoop(Samples samples) {
    constexpr size_t moment = rate / 200;
    constexpr float encoderNoise = 0.002f;
    const float usualStep = std::max(LargestStep(samples.first(moment)), LargestStep(samples.last(moment)));
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5f * usualStep + encoderNoise) << "the seam clicks";
    EXPECT_GT(Decibels(samples.last(rate / 10)), Decibels(samples) - 30) << "silence before the seam";
    // What still rings at the end has to carry on at the beginning. A start more than 6 dB below
    // the end means that it does not.
    EXPECT_GT(Decibels(samples.first(moment)), Decibels(samples.last(moment)) - 6) << "the echo is cut at the seam";
}

void ExpectSoftAndShort(const Clip& effect) {
    const Samples samples = effect.left;
    EXPECT_LE(effect.Seconds(), 2);
    EXPECT_LT(effect.peak, 0.8f);
    EXPECT_LT(std::abs(samples.front()), 0.02f) << "starts with a click";
    // The last 88 samples, 2 ms, must have died away almost completely.
    EXPECT_LT(Decibels(samples.last(rate / 500)), -50) << "is cut off";
    // The first 2940 samples are a little longer than one loudness window, so a sound that starts
    // at once comes close to its loudest here, while leading silence pulls the value down.
    EXPECT_GT(Decibels(samples.first(rate / 15)), LoudestDecibels(samples) - 25) << "starts late";
}

TEST(Clips, MusicIsLongLevelAndSeamlessAndEffectsSitAboveIt) {
    std::vector<double> levels;
    for (const Clip& piece : DecodeAll("Sound/BGM")) {
        SCOPED_TRACE(piece.path);
        EXPECT_GE(piece.Seconds(), 45);
        EXPECT_LT(piece.peak, 0.8f);
        ExpectSeamlessLoop(piece.left);
        levels.push_back(Decibels(piece.left));
    }
    // Stops the test if the pieces are not all there, and also protects the next line, since
    // minmax needs at least one value.
    ASSERT_EQ(levels.size(), 7u);
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    EXPECT_LE(loudest - quietest, 3);

    for (const Clip& effect : DecodeAll("Sound/SFX")) {
        SCOPED_TRACE(effect.path);
        ExpectSoftAndShort(effect);
        // Music is measured over a whole piece and an effect by its loudest moment, so the margin
        // holds for that moment.
        EXPECT_GT(LoudestDecibels(effect.left), loudest + 3);
    }
}

TEST(Clips, EveryRecipeIsRendered) {
    // Matches a name in square brackets at the start of a line with a space after it: "[ui_click]
    // " yields ui_click. The pattern begins with a line break, so a heading on a book's very first
    // line is not counted.
    const std::regex heading(R"(\n\[(.+)\] )");
    size_t recipes = 0;
    for (const std::string& book : ListAssets("sounds")) {
        const std::string text = ReadAsset(book);
        for (std::sregex_iterator match(text.begin(), text.end(), heading), end; match != end; ++match, ++recipes) {
            EXPECT_NO_THROW(ReadAsset("Sound/SFX/" + match->str(1) + ".ogg"));
        }
    }
    // Each recipe has its clip by now, so equal numbers mean that no clip is without a recipe. Two
    // recipes of one name would break the equality.
    EXPECT_EQ(recipes, ListAssets("Sound/SFX").size());
}

} // namespace
} // namespace engine
