#include "levels/match3/generator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "levels/match3/composer.h"
#include "levels/match3/grading.h"
#include "levels/match3/handmade.h"
#include "levels/match3/patterns.h"

namespace match3 {
namespace {

constexpr int longestLevel = 35;
constexpr int patience = 60; // Moves after which the bot gives a game up.
constexpr int spareMovesForLessons = 4;
constexpr int trialGames = 6;
constexpr int levelsBeforeAShapeReturns = 5;
constexpr double lossShareTolerance = 0.05;

struct Fit {
    LevelProfile level;
    std::vector<BotGame> games;
};

// Where no game should be lost the limit leaves room to spare, since a beginner plays worse than the bot.
int LimitFor(const std::vector<BotGame>& games, double lossShare) {
    int best = 1;
    for (int limit = 2; limit <= patience; ++limit)
        if (std::abs(LossShare(games, limit) - lossShare) < std::abs(LossShare(games, best) - lossShare)) best = limit;
    return lossShare == 0 ? best + spareMovesForLessons : best;
}

// Sugar is paced by the move limit, so there a new limit calls for new games.
Fit FitMoveLimit(LevelProfile level, const Recipe& recipe) {
    level.moveCount = recipe.moves;
    std::vector<BotGame> games = PlayBotGames(level, patience);
    for (int round = 0; round < 3; ++round) {
        const int limit = LimitFor(games, recipe.lossShare);
        if (std::exchange(level.moveCount, limit) == limit || level.targetSugarDrops == 0) break;
        games = PlayBotGames(level, patience);
    }
    return {level, games};
}

bool PassesTrial(LevelProfile level, const Recipe& recipe) {
    level.moveCount = recipe.moves;
    const auto games = PlayBotGames(level, patience, trialGames);
    return LossShare(games, patience) == 0 && LossShare(games, recipe.moves + 8) <= 0.5 &&
           LossShare(games, recipe.moves / 2) > 0.5;
}

// A lost game must be one that more moves would have won, not one that the board made hopeless.
bool IsFair(const Fit& fit, const Recipe& recipe) {
    const int limit = fit.level.moveCount;
    return limit >= recipe.moves * 3 / 4 && limit <= std::min(recipe.moves + 9, longestLevel) &&
           LossShare(fit.games, patience) == 0 &&
           std::abs(LossShare(fit.games, limit) - recipe.lossShare) <= lossShareTolerance;
}

// The stored solution is the shortest win. A win like it is worth three stars.
MadeLevel Finish(Fit fit) {
    const BotGame best = std::ranges::min(
        fit.games, {}, [](const BotGame& game) { return game.cleared ? std::ssize(game.moves) : patience + 1; });
    if (!best.WinsWithin(fit.level.moveCount)) throw std::runtime_error("the bot never wins this level");
    fit.level.thirdStarScore = best.score / 100 * 100;
    fit.level.secondStarScore = best.score / 150 * 100;
    fit.level.firstStarScore = best.score / 300 * 100;
    return {fit.level, best};
}

} // namespace

const MadeLevel& LevelMaker::Level(int number) {
    for (int next = std::ssize(made) + 1; next <= number; ++next) {
        const auto handmade = HandmadeLevels().find(next);
        made.push_back(handmade == HandmadeLevels().end()
                           ? Generate(next)
                           : Finish(FitMoveLimit(BuildLevel(handmade->second, next), RecipeFor(next))));
    }
    return made[number - 1];
}

MadeLevel LevelMaker::Generate(int number) {
    constexpr int attemptsWithPlannedColours = 300;
    constexpr int attempts = 20000;
    Recipe recipe = RecipeFor(number);
    engine::Rng rng(number);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (attempt >= attemptsWithPlannedColours) recipe.colours = rng.Range(4, 6);
        const auto sketch = Compose(recipe, rng.Pick(Shapes()), rng);
        if (!sketch) continue;
        const LevelProfile level = BuildLevel(*sketch, number);
        if (!LooksNew(level) || !PassesTrial(level, recipe)) continue;
        if (const Fit fit = FitMoveLimit(level, recipe); IsFair(fit, recipe)) return Finish(fit);
    }
    throw std::runtime_error("no board suits the recipe of level " + std::to_string(number));
}

// Every board is its own mirror image, so comparing layers finds mirrored twins too.
bool LevelMaker::LooksNew(const LevelProfile& level) const {
    return std::ranges::none_of(made, [&](const MadeLevel& earlier) {
        const LevelProfile& other = earlier.profile;
        if (other.slot != level.slot) return false;
        return level.level - other.level <= levelsBeforeAShapeReturns ||
               (other.block == level.block && other.chip == level.chip && other.jelly == level.jelly &&
                other.light == level.light);
    });
}

} // namespace match3
