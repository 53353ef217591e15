#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "levels/level_tool.h"

// Games go by their console codes, and levels count from 1. A failure throws.
namespace levels {

int LevelCount(std::string_view code);

// Writes the levels into the checkout's assets, and their solutions beside the tests.
void Make(std::string_view code, int from, int to);

std::vector<LevelReport> Reports(std::string_view code, int from, int to);
void PrintReports(std::string_view code, int from, int to, std::ostream& out);

} // namespace levels
