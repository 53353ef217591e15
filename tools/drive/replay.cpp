/*
 * Loads and saves the solution files, and replays a solution on a level through the player
 * registered for its game's code. A level is started first, either by StartLevel or by the
 * caller's own touches and AwaitLevelStart; then PlayLevel or WinLevel feeds it the input. The
 * LevelSeed must exist before the level begins, or the random generator is not set for it.
 */
#include "drive/replay.h"

#include <fmt/core.h>

#include <sstream>

#include "drive/outside_services.h"
#include "drive/players/players.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "games/common/level_controller.h"
#include "global/global.h"

namespace drive {
namespace {

using DEFINE::POPUP;

const std::map<std::string_view, void (*)(Driver&, const std::string&)> players = {
    {"fmp", PlayFlumpet}, {"px", PlayPellimor},  {"qz", PlayQuorzel},
    {"rb", PlayRondabel}, {"gm", PlayGlimmerax}, {"kw", PlayKnotwhirl},
};

constexpr float longestEndSeconds = 30;

std::filesystem::path SolutionsFile(std::string_view code) {
    return SourceFolder() / "tests/solutions" / fmt::format("{}.txt", code);
}

} // namespace

std::filesystem::path SourceFolder() {
    return std::filesystem::canonical(engine::ProgramFolder() / "assets").parent_path();
}

Solutions LoadSolutions(std::string_view code) {
    Solutions solutions;
    // A file that cannot be read counts as empty and gives no solutions.
    std::istringstream lines(engine::ReadFile(SolutionsFile(code)).value_or(""));
    for (int level = 0; lines >> level;) {
        Solution& solution = solutions[level];
        std::getline(lines >> std::ws, solution.input);
        // "3 seed=42 LRU" gives level 3 the seed 42 and the input "LRU"; without the prefix the
        // rest of the line is the input and the seed stays 0.
        if (!solution.input.starts_with("seed=")) continue;
        solution.seed = std::stoull(solution.input.substr(5));
        solution.input.erase(0, solution.input.find(' ') + 1);
    }
    return solutions;
}

void SaveSolutions(std::string_view code, const Solutions& solutions) {
    std::string text;
    for (const auto& [level, solution] : solutions) {
        // Seed 0 is left out, and loading gives it back as the default.
        const std::string seed = solution.seed != 0 ? fmt::format("seed={} ", solution.seed) : "";
        text += fmt::format("{} {}{}\n", level, seed, solution.input);
    }
    if (!engine::ReplaceFile(SolutionsFile(code), text)) throw DriveError("the solutions could not be written");
}

LevelSeed::LevelSeed(std::uint64_t seed) : seed(seed) {
    // The seed is read anew as each level begins, so changing the member is enough to prepare the
    // next one.
    games::LevelController::levelBeginning.Connect(*this, [this] { engine::Random() = engine::Rng(this->seed); });
}

void AwaitLevelStart(Driver& driver) {
    // Without this first wait the second could pass at once, before the slide has come up.
    driver.Await("the start slide", [&driver] { return driver.Popup() == POPUP::SLIDE_LEVEL; });
    driver.Await("the start slide to close", [&driver] { return driver.Popup() != POPUP::SLIDE_LEVEL; });
}

void StartLevel(Driver& driver, std::string_view code, int level, std::uint64_t seed) {
    const LevelSeed seeded(seed);
    driver.Console(fmt::format("game {} {}", code, level));
    AwaitLevelStart(driver);
}

void PlayLevel(Driver& driver, std::string_view code, const std::string& input) {
    // An unknown code makes at() throw std::out_of_range.
    players.at(code)(driver, input);
}

void WinLevel(Driver& driver, std::string_view code, const std::string& input) {
    PlayLevel(driver, code, input);
    // Time stands still under an interstitial, which in some games comes before the slide.
    const auto slideOrCard = [&driver] { return driver.Popup() == POPUP::SLIDE_LEVEL_CLEAR || AdCardShows(); };
    driver.Await("the clear slide", slideOrCard, longestEndSeconds);
    CloseAdIfAny(driver);
    // The wait above may have ended on a card alone, so the slide is awaited again once that is
    // closed.
    driver.AwaitPopup(POPUP::SLIDE_LEVEL_CLEAR);
}

} // namespace drive
