/*
 * Composes a level by drafting at random until a draft passes every test. A draft gets its
 * setting, a motif of fish and perhaps an order or swimming fish; it is then solved, and dangers
 * are added around the touches that solve it. Compose repeats this with ever looser demands, and
 * refuses levels that resemble others, cannot be won reliably or are won by holding still or
 * holding one side.
 */
#include "levels/pillar/composer.h"

#include <algorithm>
#include <cmath>

#include "levels/pillar/dangers.h"
#include "levels/pillar/motifs.h"
#include "levels/pillar/settings.h"

namespace pillar {
namespace {

constexpr int draftsAllowed = 450;

// A motif whose size suits the difficulty, given the fish that the setting brought.
bool AddMotif(Draft& draft, const Recipe& recipe) {
    // Difficulty 16 asks for 5 items, give or take the random part. If the setting brought 2
    // already, between 1 and 5.5 are still wanted.
    const float wanted = recipe.difficulty / 3.2f + draft.rng.Range(-2.f, 2.5f) - draft.level.ItemCount();
    // A setting that brought enough items, or that leaves no depth for a motif, counts as done
    // without one.
    if (draft.level.ItemCount() > 0 && (wanted < 1 || draft.motifDepth == 0)) return true;
    for (int tried = 0; tried < 200; ++tried) {
        const Motif& motif = draft.rng.Pick(Motifs());
        if (std::abs(motif.fish.size() - std::min(wanted, 8.f)) > 1.2f || motif.Depth() > draft.motifDepth) continue;
        if (recipe.Has(Twist::Dips) && (motif.Depth() < 1 || motif.Depth() > 2.2f)) continue;
        // Fish are added while room is being tested, so a motif that fails has to be undone as a
        // whole, the ball's start included.
        const Level before = draft.level;
        if (before.heights.ballStartX == 0) draft.StartBallAt(motif.ballStartX);
        // A motif with a ball start of its own is only taken when the setting has placed no
        // pieces.
        const bool keepsStart = motif.ballStartX == 0 || before.pieces.empty();
        // The delivery puzzle takes up too much room to leave any figure whole.
        const auto leftOut =
            std::ranges::count_if(motif.fish, [&](Vec2 place) { return !draft.AddIfRoom({.at = place}); });
        // Beside a cage up to half of the fish may be missing, 3 of 7 for instance; otherwise none
        // may.
        if (keepsStart && leftOut <= (draft.level.Has(PieceKind::Cage) ? std::ssize(motif.fish) / 2 : 0)) return true;
        draft.level = before;
    }
    return draft.level.ItemCount() > 0;
}

// The pointers lead into the level's own list of pieces, so they hold only until a piece is added
// or removed.
std::vector<Piece*> FreeFish(Level& level) {
    std::vector<Piece*> fish;
    const float lowest = level.heights.minWaterHeight + 3;
    for (Piece& piece : level.pieces) {
        const bool underBreakingPlank = level.plank == PlankKind::Breaking && piece.at.y < lowest;
        if (piece.kind == PieceKind::Fish && !piece.onPlank && !underBreakingPlank) fish.push_back(&piece);
    }
    return fish;
}

// The fish come in waves: by row or by ring, upwards or downwards, inwards or outwards.
bool StageFish(Draft& draft) {
    // The first two weights order the fish by height, the last two by distance from the middle,
    // which keeps mirrored fish in one wave.
    const Vec2 weights = draft.rng.Pick(std::to_array<Vec2>({{0, 1}, {0, -1}, {1, 0}, {-1, 0}}));
    const auto wave = [weights](const Piece* fish) {
        return std::round(weights.x * std::abs(fish->at.x) + weights.y * fish->at.y / 2);
    };
    const std::vector<Piece*> fish = FreeFish(draft.level);
    // Each fish waits for as many as the earlier waves hold: waves of 2, 3 and 1 fish get 0, 2 and
    // 5.
    for (Piece* one : fish)
        one->after =
            static_cast<int>(std::ranges::count_if(fish, [&](Piece* other) { return wave(other) < wave(one); }));
    // Fish that all fall into one wave have no order to show, so the draft fails.
    return std::ranges::any_of(fish, [](const Piece* one) { return one->after > 0; });
}

// The outermost pair swims up and down, where there is room.
bool SetFishSwimming(Draft& draft) {
    std::vector<Piece*> fish = FreeFish(draft.level);
    if (fish.size() < 2 || draft.level.Has(PieceKind::Cage)) return false;
    std::ranges::stable_sort(fish, std::greater{}, [](const Piece* one) { return std::abs(one->at.x); });
    const float rise = fish[0]->at.y > draft.RestY() - 1 ? 1.8f : -1.5f;
    for (Piece* one : {fish[0], fish[1]}) {
        Level rest = draft.level;
        // The fish is taken out of the copy so that it does not block itself. It is found by
        // value, so this comes before its patrol is set.
        std::erase(rest.pieces, *one);
        one->patrol = Patrol{{one->at.x, one->at.y + rise}, 1.8f};
        if (one->patrol->to.y > 4.9f || !HasRoom(rest, *one)) return false;
    }
    return true;
}

// The plank breaks for the last fish, so those wait for all the others.
void StageFishUnderBreakingPlank(Level& level) {
    // With 5 free fish, the items that are not free appear after the fifth.
    const std::vector<Piece*> free = FreeFish(level);
    for (Piece& piece : level.pieces)
        if (piece.IsItem() && std::ranges::find(free, &piece) == free.end())
            piece.after = static_cast<int>(free.size());
}

// A level is not about a gimmick that the same touches can do without.
bool NeedsItsGimmicks(Playground& ground, const SolvedLevel& solved) {
    for (const PieceKind kind : {PieceKind::Trampoline, PieceKind::Portal, PieceKind::Grow, PieceKind::Belt}) {
        Level without = solved.level;
        // A kind that the level does not have is skipped; otherwise all its pieces go at once and
        // the same touches are played again.
        if (std::erase_if(without.pieces, [kind](const Piece& piece) { return piece.kind == kind; }) == 0) continue;
        if (WinsReliably(ground, without, solved.touches)) return false;
    }
    return true;
}

std::optional<SolvedLevel> TryDraft(Playground& ground, const Recipe& recipe, float tolerance, engine::Rng& rng) {
    Draft draft(rng);
    recipe.setting(draft);
    if (!AddMotif(draft, recipe)) return std::nullopt;
    if (recipe.Has(Twist::Order) && !StageFish(draft)) return std::nullopt;
    // A patrol twist means swimming fish in four drafts out of ten, and a danger in the others.
    const bool fishSwim = recipe.Has(Twist::Patrol) && rng.Chance(0.4f);
    if (fishSwim && !SetFishSwimming(draft)) return std::nullopt;
    if (draft.level.plank == PlankKind::Breaking) StageFishUnderBreakingPlank(draft.level);

    // What is played has to be what the file will hold, to the last bit.
    const auto asStored = [](const Level& level) { return ParseLevel(LevelText(level), "draft"); };
    SolvedLevel solved{asStored(draft.level)};
    const auto touches = Solve(ground, solved.level, rng, {.flights = 3});
    // The tolerance is relative: at 0.2, a recipe of difficulty 10 accepts solutions from 8 to 12.
    if (!touches || std::abs(Difficulty(*touches) / recipe.difficulty - 1) > tolerance) return std::nullopt;
    solved.touches = *touches;
    if (!NeedsItsGimmicks(ground, solved)) return std::nullopt;

    for (const Twist twist : recipe.twists) {
        // This relies on the order of the enum: whatever stands from Spinner onwards is handled as
        // a danger.
        const bool isDanger = twist >= Twist::Spinner || (twist == Twist::Patrol && !fishSwim);
        const bool fitted = !isDanger || AddDangers(ground, solved.level, solved.touches, twist, rng);
        // Only the first twist is indispensable. A later danger that finds no place is left out
        // and the draft goes on.
        if (!fitted && twist == recipe.twists.front()) return std::nullopt;
    }
    if (recipe.twists.size() > 2 && std::ranges::none_of(solved.level.pieces, &Piece::IsDeadly)) return std::nullopt;
    // The dangers came after the first round trip through text, so the level takes it again.
    solved.level = asStored(solved.level);
    return solved;
}

std::vector<std::array<int, 4>> Signature(const Level& level, float facing) {
    std::vector<std::array<int, 4>> pieces{{-1, static_cast<int>(level.plank)}};
    for (const Piece& piece : level.pieces) {
        // Places are compared in tenths, with heights measured from the ball's start, so a level
        // moved up or down as a whole stays the same. A facing of -1 mirrors it. The small
        // addition moves values off the halfway point, where tiny errors would decide the
        // rounding.
        const Vec2 at = glm::round(10.f * Vec2{piece.at.x * facing, piece.at.y - level.heights.StartHeight()} + 0.01f);
        pieces.push_back({static_cast<int>(piece.kind), static_cast<int>(at.x), static_cast<int>(at.y), piece.after});
    }
    // Sorting makes the order in which pieces were added irrelevant.
    std::ranges::sort(pieces);
    return pieces;
}

} // namespace

bool AreAlike(const Level& one, const Level& other) {
    const auto signature = Signature(one, 1);
    return signature == Signature(other, 1) || signature == Signature(other, -1);
}

std::optional<SolvedLevel> Compose(Playground& ground, int number, const std::vector<Level>& others) {
    Recipe recipe = RecipeFor(number);
    // Seeded by the level number, so every draft of a level draws from one repeatable sequence.
    engine::Rng rng(number);
    for (int draft = 1; draft <= draftsAllowed; ++draft) {
        // A recipe that will not come out is made easier to meet, step by step.
        if (draft % 40 == 0 && recipe.twists.size() > 1) recipe.twists.pop_back();
        // From draft 150 on the recipe's own setting is given up for the open one.
        if (draft == draftsAllowed / 3) recipe.setting = settings::Open;
        // The tolerance grows with each draft, from 0.104 at the first to 0.7 at the 150th and 1.9
        // at the last.
        const auto solved = TryDraft(ground, recipe, 0.1f + 0.004f * draft, rng);
        if (!solved) continue;
        const auto isAlike = [&](const Level& other) { return AreAlike(solved->level, other); };
        const auto winsByHolding = [&](Hand hand) { return WinsByHolding(ground, solved->level, hand); };
        if (std::ranges::any_of(others, isAlike) || !WinsReliably(ground, solved->level, solved->touches)) continue;
        if (std::ranges::none_of(std::array{Hand::None, Hand::Left, Hand::Right}, winsByHolding)) return solved;
    }
    return std::nullopt;
}

} // namespace pillar
