/*
 * Grades a level by letting the bot play it. One batch of games serves for every move limit up to
 * the one it was played with, because the loss share is counted afterwards from the finished
 * games. The list of features needs no games and is read from the level's goal, layers and
 * portions.
 */
#include "levels/match3/grading.h"

#include <algorithm>

namespace match3 {

std::vector<BotGame> PlayBotGames(const LevelProfile& level, int mostMoves, int games) {
    std::vector<BotGame> played;
    // Seeds run upwards from 1, so a short batch uses the first seeds of a longer one.
    for (int seed = 1; seed <= games; ++seed) played.push_back(PlayBotGame(level, seed, mostMoves));
    return played;
}

double LossShare(const std::vector<BotGame>& games, int moveLimit) {
    const auto lost = std::ranges::count_if(games, [&](const BotGame& game) { return !game.WinsWithin(moveLimit); });
    // With 5 of 50 games lost this gives 0.1. The batch must not be empty, as 0.0 / 0 is not a
    // number.
    return static_cast<double>(lost) / games.size();
}

double Difficulty(const LevelProfile& level) {
    return LossShare(PlayBotGames(level, level.moveCount), level.moveCount);
}

std::vector<std::string> Features(const LevelProfile& level) {
    const auto has = [](const auto& layer, int first, int last) {
        return std::ranges::any_of(layer, [&](int code) { return code >= first && code <= last; });
    };
    const auto hasBlock = [&](int code) { return has(level.block, code, code); };
    // Jelly and light are named by the main goal, double and triple jelly by the layer itself.
    // Prisms, glass boxes, stones and bombs count whether they are drawn or only arrive later
    // through their portion.
    const std::pair<const char*, bool> features[] = {
        {"colour", level.targetColorCount > 0},
        {"jelly", level.target == FieldTarget::Jelly},
        {"sugar", level.target == FieldTarget::SugarDrop},
        {"light", level.target == FieldTarget::Light},
        {"double jelly", has(level.jelly, 2, 2)},
        {"triple jelly", has(level.jelly, 3, 3)},
        {"block", hasBlock(1)},
        {"hard block", has(level.block, 2, blockCode::hardestBlock)},
        {"fire", hasBlock(blockCode::fire)},
        {"fence", hasBlock(blockCode::fence)},
        {"chamber", has(level.block, blockCode::firstChamber, blockCode::lastChamber)},
        {"portal", hasBlock(blockCode::firstPortalIn)},
        {"teleport", std::ranges::max(level.teleport) > 0},
        {"prism", has(level.block, blockCode::prismUp, blockCode::prismDown) || level.prismPortion > 0},
        {"glass box", hasBlock(blockCode::glassBox) || level.glassBoxPortion > 0},
        {"rolling stone", has(level.chip, chipCode::stone, chipCode::stone) || level.stonePortion > 0},
        {"bomb", hasBlock(blockCode::bomb) || level.bombPortion > 0},
    };
    std::vector<std::string> names;
    for (const auto& [name, used] : features)
        if (used) names.push_back(name);
    return names;
}

} // namespace match3
