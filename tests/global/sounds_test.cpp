#include <gtest/gtest.h>

#include <regex>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"

namespace {

namespace fs = std::filesystem;

// Returns how many names were found. The pattern's first group is the name.
int ExpectClipsNamedIn(const fs::path& file, const std::regex& pattern) {
    engine::Audio audio(engine::Audio::Output::Silent);
    const std::string code = engine::ReadFile(file).value_or("");
    int found = 0;
    for (std::sregex_iterator match(code.begin(), code.end(), pattern), end; match != end; ++match, ++found) {
        const std::string name = match->str(1);
        EXPECT_TRUE(audio.HasClip("Sound/SFX/" + name) || audio.HasClip("Sound/BGM/" + name)) << name << " in " << file;
    }
    return found;
}

// Reads the sources, because a rare effect may not be reached by any test that plays the game.
TEST(Sounds, EveryClipThatTheCodeNamesExists) {
    const fs::path sources = fs::canonical(engine::ProgramFolder() / "assets").parent_path() / "src";
    EXPECT_GT(ExpectClipsNamedIn(sources / "global/sounds.h", std::regex(R"re("(\w[\w. ]*)"[;,}])re")), 70);

    const std::regex played(R"re((?:SFX|BGM)\("([^"]+)"\))re");
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (engine::ReadFile(entry.path()).value_or("").find("SoundMgr") == std::string::npos) continue;
        ExpectClipsNamedIn(entry.path(), played);
    }
}

} // namespace
