#include "levels/chase/chapters.h"

#include <algorithm>
#include <cmath>

namespace levels::chase {
namespace {

struct Chapter {
    int firstLevel;
    Recipe pieces;
};

constexpr int firstMerge = 20;

constexpr Chapter chapters[] = {
    {1, {}},
    {9, {.passes = 1}},
    {14, {.strongEnemies = 1}},
    {firstMerge, {.merge = true}},
    {27, {.warp = true}},
    {38, {.traps = 2}},
    {49, {.slides = 2}},
    {60, {.warp = true, .traps = 2}},
    {68, {.locks = 1}},
    {80, {.traps = 2, .slides = 2}},
    {89, {.cannons = 1}},
    {101, {.warp = true, .locks = 1}},
    {111, {.slides = 2, .cannons = 1}},
    {121, {.locks = 2}},
    {131, {.slides = 3, .slideChain = true}},
    {141, {.traps = 3, .cannons = 1}},
    {151, {.merge = true, .warp = true, .slides = 2}},
    {161, {.cannons = 2}},
    {171, {.traps = 2, .slides = 1, .locks = 1}},
    {181, {.strongEnemies = 1, .slides = 4}},
    {191, {.warp = true, .locks = 1, .cannons = 1}},
    {201, {.traps = 3, .locks = 2}},
    {211, {.warp = true, .traps = 1, .slides = 1, .locks = 1, .cannons = 1}},
};

struct Lesson {
    int number;
    Sketch sketch;
    int passes = 0;
};

// clang-format off
const Lesson lessons[] = {
    // Step, and catch the foe as it comes.
    {1, {"    o-1",
         "    |  ",
         "  P-o  ",
         "  |    ",
         "o-o    "}},
    // A catch earns another move.
    {2, {"o-1-o",
        "  |  ",
        "  1  ",
        "  |  ",
        "  o  ",
        "  |  ",
        "  o  ",
        "  |  ",
        "o-P-o"}},
    // Three in a row.
    {3, {"1-1-1",
        "|   |",
        "o   o",
        "|   |",
        "o   o",
        "|   |",
        "P-o-o"}},
    // Bridges may run aslant.
    {4, {"  1  ",
         "  |  ",
         "  1  ",
         " / \\ ",
         "o   o",
         "|   |",
         "o   o",
         " \\ / ",
         "  P  "}},
    // A foe two steps away wins the race; a step round a triangle turns the tables.
    {6, {"  1  ",
        "  |  ",
        "  o  ",
        "  |  ",
        "  o  ",
        "  |  ",
        "o-o-o",
        " \\|/ ",
        "  P  "}},
    // Pass, and let the foe walk into reach.
    {9, {"o-1-o",
        "|   |",
        "o   o",
        "|   |",
        "o-P-o"}, 1},
    // A crowned foe takes two steps.
    {14, {"o-o-2",
         "|   |",
         "o   o",
         "|   |",
         "o-o-o",
         "  |  ",
         "o-P-o"}},
    // Two foes meet and become one.
    {firstMerge,
         {"1-o-1",
         "  |  ",
         "  o  ",
         "  |  ",
         "o-o-o",
         "  |  ",
         "  o  ",
         "  |  ",
         "  o  ",
         "  |  ",
         "  P  "}},
    // Only the warp leads across.
    {27, {"o-o-1",
          "|   |",
          "o-W-o",
          "     ",
          "o-W-o",
          "|   |",
          "o-P-o"}},
    // The foe scrambles off the trap, which falls behind it.
    {38, {"2-o-o",
         "  |  ",
         "  T  ",
         "  |  ",
         "o-o-o",
         "  |  ",
         "  o  ",
         "  |  ",
         "P-o-o"}},
    // The slide carries you an extra step.
    {49, {"o-1-o",
          "  |  ",
          "  o  ",
          "  |  ",
          "  o  ",
          "  |  ",
          "  ^  ",
          "  |  ",
          "o-P-o"}},
    // Fetch the key, then open the lock.
    {68, {"o-1-o",
          "|   |",
          "o-o-o",
          "  |  ",
          "  K  ",
          "  |  ",
          "k-P-o"}},
    // Keep out of the cannon's line, and let the foes walk into it.
    {89, {"  1   1",
          "  |   |",
          "  o-o o",
          "    | |",
          "R-o-o-o",
          "    |  ",
          "  o-o-o",
          "  |   |",
          "  o-P-o"}},
    // Each lock takes the key of its own colour and emblem.
    {121, {"o-o-1-o-o",
           "    |    ",
           "    J    ",
           "    |    ",
           "j-K-o-o-k",
           "    |    ",
           "  o-P-o  "}},
    // One slide hands you to the next.
    {131, {"1-o-o-o",
          "      |",
          "  >->-o",
          "  |    ",
          "  ^    ",
          "  |    ",
          "o-P-o  "}},
};
// clang-format on

// The shortest win grows from 3 moves to 15 as a saw-tooth, and starts low after each lesson.
int MovesFor(int number, int sinceChapterStart) {
    constexpr int teeth[] = {-2, 0, -1, 1, 2};
    const float climb = 3.f + 12.f * std::pow(static_cast<float>(number) / levelCount, 0.72f);
    const int tooth = teeth[(number - 1) % std::size(teeth)];
    const int moves = std::max(3, static_cast<int>(std::lround(climb)) + (number < 10 ? tooth / 2 : tooth));
    if (sinceChapterStart > 2 || !HandMadeLevel(number - sinceChapterStart)) return moves;
    return std::min(moves, std::max(3 + sinceChapterStart, static_cast<int>(climb) * (3 + sinceChapterStart) / 6));
}

} // namespace

std::optional<Game::Chaser::LevelRecord> HandMadeLevel(int number) {
    const auto lesson = std::ranges::find(lessons, number, &Lesson::number);
    if (lesson == std::end(lessons)) return std::nullopt;
    auto level = FromSketch(lesson->sketch);
    level.data.skips = lesson->passes;
    return level;
}

Recipe RecipeFor(int number) {
    const Chapter& chapter = *std::prev(std::ranges::upper_bound(chapters, number, {}, &Chapter::firstLevel));
    const int step = number - chapter.firstLevel;
    Recipe recipe = chapter.pieces;
    recipe.moves = MovesFor(number, step);
    recipe.mayMerge = number > firstMerge;
    recipe.foilsChasing = number > 10;
    recipe.enemies = std::clamp(1 + (recipe.moves + number % 3) / 4, recipe.merge ? 3 : 2, 5);
    if (step <= 2 && !recipe.slideChain) {
        recipe.traps = std::min(recipe.traps, 1);
        recipe.slides = std::min(recipe.slides, std::max(1, recipe.slides - 1));
    }

    // Once a chapter's own piece is familiar, earlier ideas return beside it.
    if (step > 3 && number > firstMerge) {
        if (number % 4 == 0) recipe.passes = 1;
        if (number % 3 == 0) recipe.strongEnemies += 1 + (number > 150 && number % 2);
        if (number % 7 == 0 && recipe.enemies > 2) recipe.merge = true;
    }
    recipe.diagonals = number > 9 && number % 3 == 1 ? 0 : 4 + 2 * (number % 2);
    const int obstacles = 2 * recipe.warp + recipe.traps + recipe.slides + 2 * recipe.locks + recipe.cannons;
    recipe.cells = std::min(24, 7 + recipe.moves * 3 / 4 + obstacles / 2 + recipe.enemies / 2);
    return recipe;
}

} // namespace levels::chase
