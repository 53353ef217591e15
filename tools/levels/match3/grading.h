#pragma once

#include <string>
#include <vector>

#include "levels/match3/bot.h"

namespace match3 {

inline constexpr int gamesPerLevel = 50;

// The bot's games of one level, always with the same seeds.
std::vector<BotGame> PlayBotGames(const LevelProfile& level, int mostMoves, int games = gamesPerLevel);

double LossShare(const std::vector<BotGame>& games, int moveLimit);

// The share of its games that the bot loses.
double Difficulty(const LevelProfile& level);

// The names of the goals and pieces that a level uses.
std::vector<std::string> Features(const LevelProfile& level);

} // namespace match3
