/*
 * Reads a solved picture from a text file and measures whether it is fit to be one. A line of the
 * file is split into strokes, which are copied by mirroring or turning and then merged into
 * numbered points and the lines between them. Crossings and clutter are measured on that drawing
 * and decide, with reach and spacing, whether it is accepted. A std::runtime_error raised while a
 * line is read leaves as an engine::DataError that names the line.
 */
#include "levels/untangle/figure.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>

#include "drive/replay.h"
#include "engine/assets/assets.h"
#include "games/untangle/board_measures.h"
#include "games/untangle/crossing.h"

namespace levels::untangle {
namespace {

using Stroke = std::vector<Vec2>;

constexpr const char* figuresFile = "tools/levels/untangle/figures.txt";
constexpr float clearance = 1.4f; // From a point's middle to a line that passes it, in board units.
constexpr int hubLines = 6;

// The projection is clamped to the segment, so beyond an end the distance is to that end. From
// (0,0) to (4,0), a point at (6,0) projects to 24/16 = 1.5, is clamped to 1, and is 2 away.
float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(point,
                         from + along * glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f));
}

// The stroke as written, and its mirrored or turned copies.
std::vector<Stroke> ReadStrokes(const std::string& text) {
    std::istringstream words(text);
    std::string copying;
    // A copying word is read only when the text starts with a letter; otherwise the first number
    // would be swallowed by it.
    if (std::isalpha((words >> std::ws).peek())) words >> copying;
    Stroke stroke;
    char comma = 0;
    for (Vec2 place; words >> place.x >> comma >> place.y;) stroke.push_back(place);
    const bool mirrors = copying == "mirror", turns = copying == "turn";
    // The loop above stops at the first failed read, so being short of the end means something
    // there was not a place. A single place would give no line.
    if (!words.eof() || stroke.size() < 2 || !(mirrors || turns || copying.empty()))
        throw std::runtime_error(fmt::format("\"{}\" is not a stroke", text));

    std::vector<Stroke> strokes{stroke};
    // Each pass changes the previous copy, so quarter turns add up: (1,2) gives (2,-1), (-1,-2)
    // and (-2,1). A mirrored stroke gets one copy, a plain one none.
    for (int copy = 0; copy < (turns ? 3 : mirrors); ++copy) {
        for (Vec2& place : stroke) place = turns ? Vec2(place.y, 0 - place.x) : Vec2(0 - place.x, place.y); // Not -0.
        strokes.push_back(stroke);
    }
    return strokes;
}

// Strokes meet where they name exactly the same place. Points are numbered from the greatest y
// down, then by rising x: (0,1), (-1,0), (1,0) become 0, 1, 2. Each line has its smaller point
// first, so one drawn twice is kept once, and the lines come out sorted, as the tangler's binary
// search needs.
Drawing Join(const std::vector<Stroke>& strokes) {
    const auto readingOrder = [](Vec2 a, Vec2 b) { return std::pair(-a.y, a.x) < std::pair(-b.y, b.x); };
    std::set<Vec2, decltype(readingOrder)> places;
    for (const Stroke& stroke : strokes) places.insert(stroke.begin(), stroke.end());
    // Valid only once all places are in the set, since a later insertion could shift the numbers.
    const auto pointAt = [&places](Vec2 place) -> int { return std::distance(places.begin(), places.find(place)); };
    std::set<Pair> lines;
    for (const Stroke& stroke : strokes)
        for (std::size_t i = 1; i < stroke.size(); ++i)
            lines.insert(std::minmax({pointAt(stroke[i - 1]), pointAt(stroke[i])}));
    return {{places.begin(), places.end()}, {lines.begin(), lines.end()}};
}

Figure ReadFigure(const std::string& line) {
    Figure figure;
    std::istringstream fields(line);
    char bar = 0;
    if (!(std::getline(fields, figure.name, '|') >> figure.swaps >> bar)) throw std::runtime_error("it needs 3 fields");
    // For a name of nothing but spaces, npos + 1 wraps to 0 and the whole name is erased.
    figure.name.erase(figure.name.find_last_not_of(' ') + 1);
    std::vector<Stroke> strokes;
    for (std::string text; std::getline(fields, text, ';');)
        std::ranges::copy(ReadStrokes(text), std::back_inserter(strokes));
    figure.drawing = Join(strokes);
    if (const std::string fault = figure.drawing.Fault(); !fault.empty()) throw std::runtime_error(fault);
    return figure;
}

} // namespace

// The loops meet each pair of lines in both orders, so one crossing adds 2 before the halving.
int Drawing::Crossings() const {
    int twice = 0;
    for (const auto& [a, b] : lines)
        for (const auto& [c, d] : lines)
            twice += Knotwhirl::Utils::CoreUtil::LineIntersection(places[a], places[b], places[c], places[d]);
    return twice / 2;
}

// Squaring makes one close pass cost more than several slight ones: a point 0.9 from a line
// overlaps by 0.5 and adds 0.25. A line's own ends are skipped, as their distance of 0 would
// always count.
float Drawing::Clutter() const {
    float clutter = 0;
    for (const auto& [from, to] : lines) {
        for (int point = 0; point < Size(); ++point) {
            if (point == from || point == to) continue;
            const float overlap = glm::max(clearance - DistanceToLine(places[point], places[from], places[to]), 0.f);
            clutter += overlap * overlap;
        }
    }
    return clutter;
}

// Only the first fault found is told.
std::string Drawing::Fault() const {
    for (int point = 0; point < Size(); ++point) {
        const std::string name = fmt::format("{},{}", places[point].x, places[point].y);
        if (glm::length(places[point]) > Knotwhirl::linenReach) return name + " is off the linen";
        for (int other = 0; other < point; ++other) {
            if (glm::distance(places[point], places[other]) < 2 * Knotwhirl::touchRadius)
                return name + " is too near another point to be tapped";
        }
    }
    if (Crossings() > 0) return "two lines cross";
    // Any point nearer than the clearance to a line that is not its own counts as lying on it.
    return Clutter() > 0 ? "a point lies on a line" : "";
}

std::vector<std::string> Drawing::Ideas() const {
    std::vector<int> lineCounts(Size()), pieces(Size());
    std::iota(pieces.begin(), pieces.end(), 0);
    for (const auto& [from, to] : lines) {
        ++lineCounts[from];
        ++lineCounts[to];
        std::ranges::replace(pieces, int{pieces[from]}, int{pieces[to]});
    }
    // A single closed loop has as many lines as points, so 4 points with 4 lines are a loop and
    // with 5 are panes.
    std::vector<std::string> ideas{std::ssize(lines) > Size() ? "panes" : "loop"};
    if (std::ranges::max(lineCounts) >= hubLines) ideas.push_back("hub");
    if (std::ranges::min(lineCounts) == 1) ideas.push_back("loose end");
    if (std::ranges::count(pieces, pieces.front()) < Size()) ideas.push_back("separate pieces");
    return ideas;
}

// Levels count from 1. A file that cannot be read acts as an empty one and ends in the error for a
// missing figure.
Figure LoadFigure(int level) {
    std::istringstream lines(engine::ReadFile(drive::SourceFolder() / figuresFile).value_or(""));
    int lineNumber = 0, figures = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // The order of the tests matters: blank lines and # lines stop before the count goes up,
        // so they take no level number.
        if (line.empty() || line.starts_with('#') || ++figures != level) continue;
        try {
            return ReadFigure(line);
        } catch (const std::runtime_error& error) {
            throw engine::DataError(fmt::format("{}:{}", figuresFile, lineNumber), error.what());
        }
    }
    throw engine::DataError(figuresFile, fmt::format("there is no figure {}", level));
}

} // namespace levels::untangle
