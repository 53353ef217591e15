/*
 * Works out where a line's copies stand by running its modifiers over a growing list. The list
 * starts with one copy at the origin; moves change every copy in it, and mirrors and repeats
 * replace it with a longer one. Modifiers of finish and shape are passed over here. The order of
 * the clauses matters, both for the geometry and for the random numbers drawn.
 */
#include "engine/model/model_copies.h"

#include <fmt/core.h>

#include "engine/core/rng.h"

namespace engine {
namespace {

constexpr int mostCopies = 4000;

using Copies = std::vector<ModelCopy>;

// Multiplying from the left makes a later modifier act in the line's space, not the copy's: `@ 1 0
// 0 ry 90` swings the moved copy round the origin, while `ry 90 @ 1 0 0` turns it on the spot and
// then moves it.
void Transform(ModelCopy& copy, const Mat4& move) {
    copy.place = move * copy.place;
    copy.pivot = move * copy.pivot;
}

// Applies one line's modifiers from left to right.
class Placer {
public:
    Placer(const Statement& line, const ModelScope& scope) : line(line), scope(scope) {}

    Copies Run() {
        for (const Clause& clause : line.clauses) Apply(clause);
        return std::move(copies);
    }

private:
    void Apply(const Clause& clause) {
        const auto number = [&](std::size_t i, float fallback = 0) {
            return i < clause.arguments.size() ? scope.Number(line, clause.arguments[i]) : fallback;
        };
        switch (clause.modifier) {
            case Modifier::Move: return Move(Moved({number(0), number(1), number(2)}));
            // A single factor serves all three axes.
            case Modifier::Scale: return Scale({number(0), number(1, number(0)), number(2, number(0))});
            case Modifier::TurnX: return Move(TurnedX(number(0)));
            case Modifier::TurnY: return Move(TurnedY(number(0)));
            case Modifier::TurnZ: return Move(TurnedZ(number(0)));
            // Read from right to left: out along z, by 1 unless given, then tilted about x, then
            // turned about y.
            case Modifier::On: return Move(TurnedY(number(0)) * TurnedX(-number(1)) * Moved({0, 0, number(2, 1)}));
            case Modifier::MirrorX: return Mirror(Scaled({-1, 1, 1}));
            case Modifier::MirrorZ: return Mirror(Scaled({1, 1, -1}));
            // Swaps x and z, so (2, 1, 5) gets a partner at (5, 1, 2).
            case Modifier::Both: return Mirror({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1});
            case Modifier::Repeat: return Line(Count(number(0)), {number(1), number(2), number(3)});
            case Modifier::Ring: return Spread(Count(number(0)), number(1, 360), TurnedY);
            case Modifier::Fan: return Spread(Count(number(0)), number(1), TurnedZ);
            case Modifier::Jitter: return Jitter(number(0), number(1));
            case Modifier::Vary: return Vary(number(0, .03f));
            case Modifier::Bone: return StartPivots();
            default: return;
        }
    }

    // Rounds, then checks the product with the copies already there: `rep 70` followed by `ring
    // 60` would make 4200 and fails.
    int Count(float written) const {
        const int count = static_cast<int>(glm::round(written));
        if (count < 1 || count * static_cast<int>(copies.size()) > mostCopies)
            line.Fail(fmt::format("a line makes from 1 to {} copies", mostCopies));
        return count;
    }

    void Move(const Mat4& move) {
        for (ModelCopy& copy : copies) Transform(copy, move);
    }

    void Scale(Vec3 factors) {
        if (factors.x * factors.y * factors.z == 0) line.Fail("a scale cannot be zero");
        Move(Scaled(factors));
    }

    // Indices add up: a repeat of 2 and then one of 3 gives 0 1, 1 2, 2 3. Mirrors pass a step of
    // 0, so a mirrored copy keeps its original's colour.
    void Repeat(int count, int indexStep, const auto& moveOf) {
        Copies repeated;
        for (int i = 0; i < count; ++i) {
            const Mat4 move = moveOf(static_cast<float>(i));
            for (ModelCopy copy : copies) {
                Transform(copy, move);
                copy.index += i * indexStep;
                repeated.push_back(copy);
            }
        }
        copies = std::move(repeated);
    }

    void Mirror(const Mat4& mirror) {
        Repeat(Count(2), 0, [&](float i) { return i == 0 ? Mat4(1) : mirror; });
    }

    void Line(int count, Vec3 step) {
        Repeat(count, 1, [&](float i) { return Moved(step * i); });
    }

    // All the way round, or evenly over a span that is centred on the original.
    void Spread(int count, float span, Mat4 (*turned)(float)) {
        // Four copies all round stand at 0, 90, 180 and 270 degrees; three over a span of 90 stand
        // at -45, 0 and 45. A single copy counts as whole, which avoids dividing by count - 1 = 0.
        const bool whole = span >= 360 || count == 1;
        Repeat(count, 1, [&](float i) { return turned(whole ? i * 360 / count : span * (i / (count - 1) - .5f)); });
    }

    void Jitter(float size, float turn) {
        for (ModelCopy& copy : copies) {
            // Multiplied from the right, so the copy turns and scales about its own origin and
            // stays where it is. The floor of .05 keeps the scale positive.
            const float scale = glm::max(.05f, 1 + rng.Range(-size, size));
            copy.place = copy.place * TurnedY(rng.Range(-turn, turn)) * Scaled(Vec3(scale));
        }
    }

    void Vary(float amount) {
        for (ModelCopy& copy : copies) copy.shade += rng.Range(-amount, amount);
    }

    void StartPivots() {
        // Forgets the moves so far, so the pivot gathers only those that follow.
        for (ModelCopy& copy : copies) copy.pivot = Mat4(1);
    }

    // Must be declared before `rng`, whose initialiser reads it.
    const Statement& line;
    const ModelScope& scope;
    // One default copy, not a copy made from the number 1.
    Copies copies{1};
    Rng rng{line.clauses.size()}; // Seeded by the line alone, so that editing another line changes nothing here.
};

} // namespace

std::vector<ModelCopy> PlaceCopies(const Statement& line, const ModelScope& scope) {
    return Placer(line, scope).Run();
}

} // namespace engine
