/*
 * Turns a level number into a setting, a list of twists and a target difficulty. Everything hangs
 * on the lesson table, which has to stay sorted by level because RecipeFor finds its place in it
 * by binary search. Lessons up to that place supply the settings and twists to draw on, and the
 * distance from the latest one decides whether to practise it or to mix.
 */
#include "levels/pillar/curriculum.h"

#include <algorithm>
#include <array>

#include "levels/pillar/settings.h"

namespace pillar {
namespace {

struct Lesson {
    int level;
    void (*setting)(Draft&);
    Twist twist = Twist::None;
};

constexpr Lesson lessons[] = {
    {6, settings::Open, Twist::Dips},
    {10, settings::Open, Twist::Spinner},
    {15, settings::Open, Twist::Order},
    {20, settings::Walls},
    {25, settings::Open, Twist::Patrol},
    {30, settings::Trampoline},
    {36, settings::Open, Twist::Spikes},
    {41, settings::Belts},
    {46, settings::Grow},
    {50, settings::Shrink},
    {55, settings::FixedPillar},
    {60, settings::Portals},
    {66, settings::Breaking},
    {72, settings::Open, Twist::Sweeper},
    {77, settings::LooseFish},
    {82, settings::Balloon},
    {87, settings::Pinball},
    {93, settings::Gloves},
    {99, settings::Delivery},
    {105, settings::Pinwheel},
    {111, settings::Open, Twist::StagedSpinner},
};

constexpr int practiceLevels = 3; // After a lesson, before the mixes.

// Climbs to the level before each lesson, and in teeth of five once the lessons are over.
float TargetDifficulty(int number, int lastLesson, int nextLesson) {
    // Levels 7, 8 and 9 lie between the lessons at 6 and 10 and climb by 1/3, 2/3 and 1. Lessons
    // on adjacent levels would make the divisor zero. A `nextLesson` of 0 selects the teeth, where
    // 116 gives 0 and 120 gives 1.
    const float climb = nextLesson > number ? static_cast<float>(number - lastLesson) / (nextLesson - lastLesson - 1)
                                            : static_cast<float>((number - 1) % 5) / 4;
    return (10.5f + 0.095f * number) * (0.72f + 0.53f * climb);
}

} // namespace

bool Recipe::Has(Twist twist) const {
    return std::ranges::find(twists, twist) != twists.end();
}

bool IsHandMade(int number) {
    return number < lessons[0].level || std::ranges::find(lessons, number, &Lesson::level) != std::end(lessons);
}

Recipe RecipeFor(int number) {
    // The first lesson beyond this number, so the one before it is the latest taught. Numbers
    // below the first lesson have none before them and must not be passed in.
    const Lesson* next = std::ranges::upper_bound(lessons, number, {}, &Lesson::level);
    const Lesson& last = next[-1];
    std::vector<Twist> twists;
    std::vector<void (*)(Draft&)> arrangements{settings::Open};
    for (const Lesson* lesson = lessons; lesson != next; ++lesson) {
        // Relies on the order of the enum: None and Dips come first, so neither is ever drawn as
        // an extra.
        if (lesson->twist > Twist::Dips) twists.push_back(lesson->twist);
        if (lesson->twist == Twist::None) arrangements.push_back(lesson->setting);
    }

    const int sinceLesson = number - last.level;
    Recipe recipe{.difficulty = TargetDifficulty(number, last.level, next == std::end(lessons) ? 0 : next->level)};
    if (sinceLesson <= practiceLevels) {
        recipe.setting = last.setting;
        recipe.twists.push_back(last.twist);
    } else {
        // The extra step keeps a setting from always falling on the same tooth.
        recipe.setting = arrangements[(number + number / 5) % arrangements.size()];
        recipe.twists.push_back(Twist::None);
    }
    engine::Rng rng(number);
    rng.Shuffle(twists);
    // How many extras may follow the first twist: none right after a lesson, otherwise one, plus
    // one in the mixes and one above a difficulty of 24.
    const int wanted = sinceLesson == 1 ? 0 : 1 + (sinceLesson > practiceLevels) + (recipe.difficulty > 24);
    for (const Twist twist : twists)
        if (std::ssize(recipe.twists) <= wanted && !recipe.Has(twist)) recipe.twists.push_back(twist);
    return recipe;
}

} // namespace pillar
