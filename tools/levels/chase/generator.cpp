/*
 * Finds a board for each level number by trial: a random draft is varied step by step and scored
 * by planning and solving it, until the score is 0. MakeLevel takes the hand-made level where
 * there is one and otherwise calls Generate, which hands fitting shapes in turn to Refine, which
 * asks Shortfall for each score. All random choices come from one generator seeded with the level
 * number, so the order of the draws is part of the result.
 */
#include "levels/chase/generator.h"

#include <algorithm>
#include <cmath>

#include "levels/chase/draft.h"

namespace levels::chase {

using namespace Game::Chaser;

namespace {

constexpr int variationsPerDraft = 5000;
// A draft that goes from unplayable to blemished to unwinnable counts as getting better. Two
// blemishes, for example, score 100 + 4 * 2 = 108, still worse than the 60 of a tidy board that
// cannot be won.
constexpr int unplayable = 1000, blemished = 100, unwinnable = 60;

// Running to and fro until the foes fall into step is a dull way to be long.
int CountShuffling(const Solution& solution) {
    // Four moves are the shortest to and fro, so counting starts at index 3. The moves a1 b1 a1 b1
    // a1 count 2, at indices 3 and 4.
    int repeats = 0;
    for (std::size_t i = 3; i < solution.size(); ++i)
        repeats += solution[i] == solution[i - 2] && solution[i - 1] == solution[i - 3];
    return repeats;
}

// What the recipe asks to see happen, and the solution does not show.
int CountMissedIdeas(const Recipe& recipe, const BoardPlan& plan, const Solution& solution) {
    // A move names the cell stepped onto and not where a ride ends, so a slide counts as ridden
    // when its entry is among the moves.
    const auto entered = [&](Cell cell) { return std::ranges::count(solution, cell) > 0; };
    const auto ridden = [&](const SlideRoute& slide) {
        return entered(slide.Entry()) && (!recipe.slideChain || slide.path.size() > 2);
    };
    const bool merges = SolutionMerges(plan, solution);
    // A merge that is asked for must happen, and one that is not asked for counts as a miss unless
    // the recipe allows it. Each lock left unopened adds one.
    return (recipe.merge ? !merges : merges && !recipe.mayMerge) +
           (recipe.warp && std::ranges::none_of(plan.CellsOf(PieceKind::Warp), entered)) +
           (recipe.slides > 0 && std::ranges::none_of(plan.slides, ridden)) +
           (recipe.locks - static_cast<int>(std::ranges::count_if(plan.CellsOf(PieceKind::Lock), entered)));
}

// How far the draft is from the recipe; 0 when it meets it. Counting stops once it is known to exceed `tolerated`.
int Shortfall(const LevelRecord& draft, const Recipe& recipe, int tolerated) {
    auto planned = TryPlanBoard(draft);
    if (!std::holds_alternative<BoardPlan>(planned)) return unplayable;
    TurnModel model(std::get<BoardPlan>(std::move(planned)));
    if (const int blemishes = CountBlemishes(model.Plan(), recipe)) return blemished + 4 * blemishes;

    // Two moves of slack let a slightly long solution be scored by its length; anything longer
    // counts as unwinnable.
    const auto solution = Solve(model, recipe.moves + 2);
    if (!solution) return unwinnable;
    const int shortfall = 2 * std::abs(CountMoves(*solution) - recipe.moves) + 2 * CountShuffling(*solution) +
                          3 * CountMissedIdeas(recipe, model.Plan(), *solution);
    // The idle count solves the board again for each obstacle, so it is left out once the draft is
    // sure to be refused. The partial sum is enough, as Refine drops every score above
    // `tolerated`.
    if (shortfall > tolerated) return shortfall;
    // The last term costs 3 when chasing wins though the recipe wants it foiled, and also when
    // chasing fails though the recipe does not.
    return shortfall + 3 * CountIdlePieces(draft, *solution) + 3 * (ChasingWins(model) == recipe.foilsChasing);
}

// Anneals one draft towards the recipe.
std::optional<LevelRecord> Refine(const Recipe& recipe, const Shape& shape, engine::Rng& rng) {
    LevelRecord draft = FirstDraft(recipe, shape, rng);
    int shortfall = Shortfall(draft, recipe, unplayable);
    for (int tried = 0; tried < variationsPerDraft && shortfall > 0; ++tried) {
        LevelRecord varied = draft;
        do Vary(varied, shape, rng);
        while (rng.Chance(0.3f));

        // Equal scores are accepted, and somewhat worse ones now and then, so the search can leave
        // a dead end. From a shortfall of 6, a 7 is let through with a chance of 0.4 and an 8 with
        // 0.16.
        int tolerated = shortfall;
        while (rng.Chance(0.4f)) ++tolerated;
        if (const int now = Shortfall(varied, recipe, tolerated); now <= tolerated) {
            draft = std::move(varied);
            shortfall = now;
        }
    }
    return shortfall == 0 ? std::optional(draft) : std::nullopt;
}

// Neighbouring levels take different shapes from those of about the right size.
LevelRecord Generate(int number) {
    const Recipe recipe = RecipeFor(number);
    std::vector<const Shape*> shapes;
    for (const Shape& shape : Shapes()) {
        if (shape.cells.Count() >= recipe.cells - 1 && shape.cells.Count() <= recipe.cells + 3)
            shapes.push_back(&shape);
    }
    engine::Rng rng(number);
    for (int attempt = 0;; ++attempt) {
        // A shape gets three attempts before the choice moves five on, and every 30 attempts shift
        // it by one more. With 10 shapes, level 7 alternates between indices 7 and 2, then from
        // attempt 30 between 8 and 3.
        const Shape& shape = *shapes[(number + attempt / 3 * 5 + attempt / 30) % shapes.size()];
        if (const auto level = Refine(recipe, shape, rng)) return *level;
    }
}

} // namespace

SolvedLevel MakeLevel(int number) {
    const auto handMade = HandMadeLevel(number);
    LevelRecord level = handMade ? *handMade : Generate(number);
    level.data.levelCode = "Level " + std::to_string(number);

    TurnModel model(PlanBoard(level, level.data.levelCode));
    // `value` throws for a level that cannot be won within the solver's default limit, hand-made
    // ones included.
    const Solution solution = Solve(model).value();
    const int moves = CountMoves(solution);
    level.data.movesStar3 = moves;
    // A generated level won in 20 moves gives two stars up to 20 + 2 + 4 = 26, a hand-made one up
    // to 24.
    level.data.movesStar2 = moves + (handMade ? 4 : 2 + moves / 5);
    return {level, solution};
}

} // namespace levels::chase
