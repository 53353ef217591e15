// Reads the sources, because a rare clip, drawing or text may not be reached by any test that plays the game.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/text/localization.h"

namespace {

namespace fs = std::filesystem;

const fs::path sources = fs::canonical(engine::ProgramFolder() / "assets").parent_path() / "src";

// Expects each name that the pattern's first group finds in the file to be known, and returns how many it found.
int ExpectKnown(const fs::path& file, const std::regex& pattern, const std::function<bool(const std::string&)>& known) {
    const std::string code = engine::ReadFile(file).value_or("");
    int found = 0;
    for (std::sregex_iterator match(code.begin(), code.end(), pattern), end; match != end; ++match, ++found) {
        EXPECT_TRUE(known(match->str(1))) << match->str(1) << " in " << file;
    }
    return found;
}

// The same for every source file, and the count of all names found.
int ExpectKnownEverywhere(const std::regex& pattern, const std::function<bool(const std::string&)>& known) {
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources))
        if (entry.is_regular_file()) found += ExpectKnown(entry.path(), pattern, known);
    return found;
}

TEST(NamedInCode, EveryClipExists) {
    engine::Audio audio(engine::Audio::Output::Silent);
    const auto exists = [&audio](const std::string& name) {
        return audio.HasClip("Sound/SFX/" + name) || audio.HasClip("Sound/BGM/" + name);
    };
    EXPECT_GT(ExpectKnown(sources / "global/sounds.h", std::regex(R"re("(\w[\w. ]*)"[;,}])re"), exists), 70);
    EXPECT_GT(ExpectKnownEverywhere(std::regex(R"re((?:SFX|BGM)\("([^"]+)"\))re"), exists), 0);
}

// A name that is built from pieces is checked where the pieces are put together.
TEST(NamedInCode, EveryTextKeyExists) {
    const auto exists = [](const std::string& key) { return engine::AllTexts().contains(key); };
    EXPECT_GT(ExpectKnownEverywhere(std::regex(R"re(Localize(?:With)?\("(\w+)"\s*[,)])re"), exists), 100);
}

TEST(NamedInCode, EveryDrawingExists) {
    std::set<std::string> drawings, folders;
    for (std::string path : engine::ListAssets("sprites")) {
        path = path.substr(8, path.size() - 12); // Without "sprites/" and ".svg".
        folders.insert(path.substr(0, path.find('/')));
        drawings.insert(path);
    }
    // A string that starts with one of the drawings' folders names a drawing, unless it ends in a separator and
    // so is the start of one.
    const auto exists = [&](const std::string& path) {
        return !folders.contains(path.substr(0, path.find('/'))) || drawings.contains(path);
    };
    EXPECT_GT(ExpectKnownEverywhere(std::regex(R"re("(\w+/[\w/]*[A-Za-z0-9])"\s*[,)}])re"), exists), 200);
}

// The engine knows nothing of the game: it includes only itself, and the game's name reaches it from the build.
TEST(NamedInCode, TheEngineNamesNothingAboveIt) {
    const std::regex include(R"re(#include "(\w+)/)re"), name("(burrowick)", std::regex::icase);
    int includes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources / "engine")) {
        if (!entry.is_regular_file()) continue;
        includes += ExpectKnown(entry.path(), include, [](const std::string& folder) { return folder == "engine"; });
        ExpectKnown(entry.path(), name, [](const std::string&) { return false; });
    }
    EXPECT_GT(includes, 100);
}

} // namespace
