/*
 * Repairs damaged save entries from other entries that determine them, and judges what a save
 * proves. ProveFromTheRest works from the parts up: the flags and counts of each theme, then the
 * totals over themes, then rooms, room counts and stars, since later stages read what earlier ones
 * have repaired. Findings tells which keys are sound, damaged or missing, and Prove updates it
 * along with the shared state and the store's notes. MendMissingFromGroups works differently: it
 * infers from keys that are written together which absent ones must once have been saved.
 */
#include "framework/save/save_proofs.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <vector>

#include "framework/save/save_keys.h"
#include "framework/save/save_writes.h"

namespace QF::Manager::Proofs {
namespace {

using engine::Store;

constexpr int boughtRoom = static_cast<int>(DEFINE::THEME_EDIT::THEME_BTN_EDIT);
constexpr int unboughtRoom = static_cast<int>(DEFINE::THEME_EDIT::THEME_BTN_BUY);

// Gives the entry the proven value, and mends it.
template <typename Entry>
void Prove(Findings& findings, Entry& entry, const std::string& key, std::int64_t proven, std::string_view because) {
    findings.Settled(key);
    if (static_cast<std::int64_t>(entry) == proven) return;
    entry = static_cast<Entry>(proven);
    engine::Saves().NoteMended(key, fmt::format("is taken as {}, as {} prove", proven, because), Store::Value(proven));
}

// A key with a pointer into the shared state, so proving a part changes the state itself.
template <typename Entry>
struct Part {
    std::string key;
    Entry* entry;
};

// A count that is the sum of its parts proves one damaged part, and parts that are all sound prove the count.
template <typename Count, typename Entry>
void ProveSum(Findings& findings, Count& count, const std::string& countKey, std::vector<Part<Entry>> parts,
              std::int64_t partMax) {
    // With a sound count of 5 and sound parts adding up to 4, a single damaged part must be 1. A
    // rest below 0 or above partMax contradicts the range, and two damaged parts leave the split
    // open, so nothing is proven then.
    std::int64_t sum = 0;
    std::vector<Part<Entry>*> damaged;
    for (Part<Entry>& part : parts) {
        if (findings.IsDamaged(part.key)) {
            damaged.push_back(&part);
        } else {
            sum += *part.entry;
        }
    }
    if (findings.IsDamaged(countKey)) {
        // A damaged part leaves the sum incomplete, so a damaged count then stays as it was
        // loaded.
        if (damaged.empty()) Prove(findings, count, countKey, sum, "its parts");
        return;
    }
    const std::int64_t rest = static_cast<std::int64_t>(count) - sum;
    if (damaged.size() == 1 && rest >= 0 && rest <= partMax)
        Prove(findings, *damaged.front()->entry, damaged.front()->key, rest, countKey);
}

bool Sound(const Findings& findings, const auto& field, auto... indices) {
    return findings.IsSound(field.KeyAt(indices...));
}

bool IsBought(int slot) {
    const int theme = GLOBAL::iRoomNums[slot];
    // The range check matters because these numbers are read before MendDependentRanges has run.
    return theme >= 0 && theme < DEFINE::MAX_THEME && static_cast<int>(GLOBAL::iRoomType[slot]) != unboughtRoom;
}

int BoughtRooms() {
    int rooms = 0;
    for (int slot = 0; slot < DEFINE::MAX_THEME; ++slot) rooms += IsBought(slot);
    return rooms;
}

bool IsFurnished(int theme) {
    return GLOBAL::iFurnitureOpenCnt[theme] > 0 || GLOBAL::iFurnitureCnt[theme] > 0 || GLOBAL::bRoomCompeled[theme];
}

// Flags are proven first, from their pair and from the piece shown, because the two sums and then
// the complete flag build on them.
void ProveFurniture(Findings& findings, int theme) {
    using namespace Saved;
    constexpr int a = 1, b = 2;
    auto& owned = GLOBAL::bOpenedFurniture[theme];
    for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) {
        // A and B are bought together.
        for (const auto& [variant, other] : {std::pair(a, b), std::pair(b, a)}) {
            const std::string key = bOpenedFurniture.KeyAt(theme, variant, piece);
            // Copies the pair's value either way: an unowned A proves an unowned B too. If both
            // are damaged, neither is proven here.
            if (findings.IsDamaged(key) && Sound(findings, bOpenedFurniture, theme, other, piece))
                Prove(findings, owned[variant][piece], key, owned[other][piece], "its pair");
        }
        // The variant shown is owned.
        const int shown = GLOBAL::iSelectedFurniture[theme][piece];
        const std::string key = bOpenedFurniture.KeyAt(theme, shown, piece);
        // A choice of 0 is skipped, since SetGivens fills variant 0 with true anyway.
        if (shown > 0 && findings.IsDamaged(key) && Sound(findings, iSelectedFurniture, theme, piece))
            Prove(findings, owned[shown][piece], key, 1, "the piece shown");
    }
    std::vector<Part<bool>> pairs, pieces;
    for (int variant = a; variant < DEFINE::FURNITURE_VARIANTS; ++variant) {
        for (int piece = 0; piece < DEFINE::FURNITURE_SLOTS; ++piece) {
            const Part<bool> part{bOpenedFurniture.KeyAt(theme, variant, piece), &owned[variant][piece]};
            pieces.push_back(part);
            // Only A goes into pairs, since B would count the same purchase twice; pieces takes
            // the variants above 0.
            if (variant == a) pairs.push_back(part);
        }
    }
    ProveSum(findings, GLOBAL::iFurnitureOpenCnt[theme], iFurnitureOpenCnt.KeyAt(theme), pairs, 1);
    ProveSum(findings, GLOBAL::iFurnitureCnt[theme], iFurnitureCnt.KeyAt(theme), pieces, 1);
    const std::string complete = bRoomCompeled.KeyAt(theme), opened = iFurnitureOpenCnt.KeyAt(theme);
    if (findings.IsDamaged(complete) && findings.IsSound(opened))
        Prove(findings, GLOBAL::bRoomCompeled[theme], complete,
              GLOBAL::iFurnitureOpenCnt[theme] == DEFINE::FURNITURE_SLOTS, "its pieces");
    // Works only for a complete room: an incomplete one could have any count below
    // FURNITURE_SLOTS.
    if (findings.IsDamaged(opened) && findings.IsSound(complete) && GLOBAL::bRoomCompeled[theme])
        Prove(findings, GLOBAL::iFurnitureOpenCnt[theme], opened, DEFINE::FURNITURE_SLOTS, "the complete room");
}

void ProveAnimal(Findings& findings, int theme) {
    using namespace Saved;
    // Shared by accessories and motions, which have the same shape: one flag for each extra, a
    // count of the flags, and the extra in use, with -1 for none.
    const auto proveExtras = [&](const auto& bought, auto& flags, const auto& worn, int wornValue, const auto& count,
                                 int& countValue, int extras) {
        const std::string wornKey = worn.KeyAt(theme);
        std::vector<Part<bool>> parts;
        for (int extra = 0; extra < extras; ++extra) {
            const std::string key = bought.KeyAt(theme, extra);
            // Runs before the sum, so that the flag has its proven value by then. A wornValue of
            // -1 matches no extra.
            if (extra == wornValue && findings.IsDamaged(key) && findings.IsSound(wornKey))
                Prove(findings, flags[extra], key, 1, "what the animal wears");
            parts.push_back({key, &flags[extra]});
        }
        ProveSum(findings, countValue, count.KeyAt(theme), parts, 1);
    };
    proveExtras(bBuyAcc, GLOBAL::bBuyAcc[theme], iSelectAnimalAcc, GLOBAL::iSelectAnimalAcc[theme], iSelectAnimalAccCnt,
                GLOBAL::iSelectAnimalAccCnt[theme], DEFINE::MAX_ACC);
    proveExtras(bBuyMotion, GLOBAL::bBuyMotion[theme], iSelectAnimalMotion, GLOBAL::iSelectAnimalMotion[theme],
                iSelectAnimalMotionCnt, GLOBAL::iSelectAnimalMotionCnt[theme], DEFINE::MAX_MOTION);
    // A complete room shows its animal.
    const std::string shown = iSelectedPet.KeyAt(theme);
    // The max keeps a look that was loaded and turns -1 into 0, the first look.
    if (findings.IsDamaged(shown) && Sound(findings, bRoomCompeled, theme) && GLOBAL::bRoomCompeled[theme])
        Prove(findings, GLOBAL::iSelectedPet[theme], shown, std::max(GLOBAL::iSelectedPet[theme], 0),
              "the complete room");
}

// A slot whose room is bought holds a theme of its own page that no other slot holds, and one that has furniture
// before one that has none.
void ProveRoom(Findings& findings, int slot) {
    using namespace Saved;
    const std::string themeKey = iRoomNums.KeyAt(slot), typeKey = iRoomType.KeyAt(slot);
    if (findings.IsDamaged(themeKey) && findings.IsSound(typeKey) &&
        static_cast<int>(GLOBAL::iRoomType[slot]) != unboughtRoom) {
        std::vector<int> free, furnished;
        // Integer division finds the first theme of the slot's page: if a page had 4 rooms, slot 6
        // would give 6 / 4 * 4 = 4, and themes 4 to 7 would be tried.
        const int first = slot / DEFINE::ROOMS_PER_PAGE * DEFINE::ROOMS_PER_PAGE;
        for (int theme = first; theme < first + DEFINE::ROOMS_PER_PAGE; ++theme) {
            const bool held = std::ranges::any_of(std::views::iota(0, DEFINE::MAX_THEME), [&](int other) {
                return other != slot && GLOBAL::iRoomNums[other] == theme;
            });
            if (held) continue;
            free.push_back(theme);
            if (IsFurnished(theme)) furnished.push_back(theme);
        }
        // Exactly one candidate is a proof. One furnished free theme wins over several empty ones;
        // with two or more furnished, the choice falls back to all the free ones, which are then
        // also several, and proves nothing.
        const auto& proof = furnished.size() == 1 ? furnished : free;
        if (proof.size() == 1) Prove(findings, GLOBAL::iRoomNums[slot], themeKey, proof.front(), "the other rooms");
    }
    // Theme and type can prove each other only one at a time: if both are damaged, neither branch
    // runs.
    if (findings.IsDamaged(typeKey) && findings.IsSound(themeKey))
        Prove(findings, GLOBAL::iRoomType[slot], typeKey, GLOBAL::iRoomNums[slot] >= 0 ? boughtRoom : unboughtRoom,
              "its theme");
}

using KeyList = std::vector<std::string>;

// One list for each set of indices that the writing's writer may be given.
template <typename... Parts>
void AddWritten(std::vector<KeyList>& written, const Saved::Writes::Writing<Parts...>& writing) {
    namespace Writes = Saved::Writes;
    // A writer may run for theme 0 and not for theme 1, so each set of indices counts as a writing
    // of its own.
    Writes::ForEachIndices(writing, [&](auto... indices) {
        KeyList& keys = written.emplace_back();
        Writes::Walk(
            writing, [&](const std::string& key, const auto&) { keys.push_back(key); }, indices...);
    });
}

// Keys that the same writings write, and all that those writings write too: one of the keys proves all of these.
struct Group {
    KeyList keys;
    KeyList implied;
};

std::vector<Group> MakeGroups() {
    std::vector<KeyList> written;
    std::apply([&](const auto&... writing) { (AddWritten(written, writing), ...); }, Saved::Writes::all);
    // Writings are visited in rising order, so each list is sorted, as std::ranges::includes
    // requires below.
    std::map<std::string, std::vector<int>, std::less<>> writersOf;
    for (int writing = 0; writing < std::ssize(written); ++writing) {
        for (const std::string& key : written[writing]) writersOf[key].push_back(writing);
    }
    std::map<std::vector<int>, Group> byWriters;
    for (const auto& [key, writers] : writersOf) byWriters[writers].keys.push_back(key);
    std::vector<Group> groups;
    for (auto& [writers, group] : byWriters) {
        for (const std::string& other : written[writers.front()]) {
            // A key is implied if all the group's writers write it too. For a group with writers
            // {0, 3}, a key written by {0, 3, 5} is implied, but one written by {0} is not, as
            // writing 3 could have run alone. Searching the first writer's list is enough, since
            // an implied key must be in it.
            if (std::ranges::includes(writersOf.at(other), writers)) group.implied.push_back(other);
        }
        groups.push_back(std::move(group));
    }
    // A new game's first start writes the whole of it.
    Group game;
    // Makes any one key of the game evidence for all of them, whatever smaller writings also write
    // it.
    Saved::Writes::Walk(Saved::Writes::game, [&](const std::string& key, const auto&) { game.keys.push_back(key); });
    game.implied = game.keys;
    groups.push_back(std::move(game));
    return groups;
}

// Worked out once: the table does not change.
const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = MakeGroups();
    return groups;
}

} // namespace

// Notes the values that the shared state holds now, so it must run after loading, proving and
// clamping. It changes nothing in that state.
void MendMissingFromGroups() {
    Store& store = engine::Saves();
    std::set<std::string, std::less<>> missing;
    for (const Group& group : Groups()) {
        // A group without a single key in the store proves nothing, since none of its writings
        // need have run.
        if (std::ranges::none_of(group.keys, [&](const std::string& key) { return store.KeyExists(key); })) continue;
        for (const std::string& key : group.implied) {
            if (!store.KeyExists(key)) missing.insert(key);
        }
    }
    const auto mend = [&](const std::string& key, std::int64_t value) {
        if (missing.contains(key)) store.NoteMended(key, "is missing from the keys saved with it", Store::Value(value));
    };
    const auto mendField = [&](const auto& field) {
        field.ForEach([&](const std::string& key, const auto& entry) { mend(key, static_cast<std::int64_t>(entry)); });
    };
    std::apply([&](const auto&... field) { (mendField(field), ...); }, Saved::progress);
    mendField(Saved::bNewTuto);
    mendField(Saved::iNewTutoIdx);
    // The markers and arrRoomIdx lie outside progress, so their fixed values are given here.
    mend(Saved::gameMarker, 1);
    mend(Saved::firstMarker, 0);
    for (int index = 0; index < DEFINE::MAX_THEME; ++index) mend(Saved::arrRoomIdx.KeyAt(index), index);
}

bool HoldsProgress(const Findings& findings) {
    bool holds = false;
    std::apply(
        [&](const auto&... field) {
            (field.ForEach([&](const std::string& key, auto&) { holds = holds || !findings.IsMissing(key); }), ...);
        },
        Saved::progress);
    return holds;
}

// One sign that goes beyond the start of a new game is enough, such as a second room bought. Only
// sound entries count, so that a damaged number cannot end the tutorial.
bool ProvesTutorialOver(const Findings& findings) {
    using namespace Saved;
    int rooms = 0;
    for (int slot = 0; slot < DEFINE::MAX_THEME; ++slot)
        rooms += IsBought(slot) && Sound(findings, iRoomNums, slot) && Sound(findings, iRoomType, slot);
    const auto soundAbove = [&](const auto& field, auto value, auto least) {
        return findings.IsSound(field.Key()) && value > least;
    };
    if (rooms > 1 || soundAbove(iOpenRoomCnt, GLOBAL::iOpenRoomCnt, 1) ||
        soundAbove(iHaveRoomCnt, GLOBAL::iHaveRoomCnt, 1))
        return true;
    for (int game = 0; GLOBAL::iGameLevel.Has(game); ++game) {
        // Rondabel may reach TUTORIAL_LEVELS - 1 without proving anything; in another game a level
        // above 0 is proof.
        const int tutorial = game == static_cast<int>(DEFINE::GAMETYPE::Rondabel) ? DEFINE::TUTORIAL_LEVELS - 1 : 0;
        if (Sound(findings, iGameLevel, game) && GLOBAL::iGameLevel[game] > tutorial) return true;
    }
    for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
        if (Sound(findings, bRoomCompeled, theme) && GLOBAL::bRoomCompeled[theme]) return true;
        if (Sound(findings, iAnimalCnt, theme) && GLOBAL::iAnimalCnt[theme] > 0) return true;
    }
    return false;
}

void ProveFromTheRest(Findings& findings) {
    using namespace Saved;
    std::vector<Part<int>> furniture, animals, accessories, motions;
    for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) {
        ProveFurniture(findings, theme);
        ProveAnimal(findings, theme);
        furniture.push_back({iFurnitureCnt.KeyAt(theme), &GLOBAL::iFurnitureCnt[theme]});
        animals.push_back({iAnimalCnt.KeyAt(theme), &GLOBAL::iAnimalCnt[theme]});
        accessories.push_back({iSelectAnimalAccCnt.KeyAt(theme), &GLOBAL::iSelectAnimalAccCnt[theme]});
        motions.push_back({iSelectAnimalMotionCnt.KeyAt(theme), &GLOBAL::iSelectAnimalMotionCnt[theme]});
    }
    // The last argument is the range limit of the per-theme count, so a rest that no theme could
    // hold is refused.
    ProveSum(findings, GLOBAL::iHaveFurnitureCnt, iHaveFurnitureCnt.Key(), furniture, 3 * DEFINE::FURNITURE_SLOTS);
    ProveSum(findings, GLOBAL::iHaveAnimalCnt, iHaveAnimalCnt.Key(), animals, 1);
    ProveSum(findings, GLOBAL::iHaveAnimalAccCnt, iHaveAnimalAccCnt.Key(), accessories, DEFINE::MAX_ACC);
    ProveSum(findings, GLOBAL::iHaveAnimalMotionCnt, iHaveAnimalMotionCnt.Key(), motions, DEFINE::MAX_MOTION);

    // Comes after the furniture proofs, since ProveRoom prefers a theme that has furniture.
    for (int slot = 0; slot < DEFINE::MAX_THEME; ++slot) ProveRoom(findings, slot);
    // Rooms bought prove how many are open; the first is open from the start.
    for (const auto* count : {&iOpenRoomCnt, &iHaveRoomCnt}) {
        // The max keeps the first room: with no room recognised as bought the count becomes 1,
        // with three it becomes 3.
        if (findings.IsDamaged(count->Key()))
            Prove(findings, count == &iOpenRoomCnt ? GLOBAL::iOpenRoomCnt : GLOBAL::iHaveRoomCnt, count->Key(),
                  std::max(BoughtRooms(), 1), "the rooms bought");
    }

    // Stars only rise, so the games that they opened, or that have levels cleared, prove at least as many.
    if (findings.IsDamaged(iNewStar.Key())) {
        // Starts from the loaded value and can only rise, so the result is a lower bound and may
        // be less than the player had.
        int least = GLOBAL::iNewStar;
        // Starts at 1 because SetGivens opens place 0 in any case. GameTypeOrder turns a place
        // into the game that indexes the unlock table, while iGameLevel below is already indexed
        // by game.
        for (int place = 1; GLOBAL::bGameOpened.Has(place); ++place) {
            if (Sound(findings, bGameOpened, place) && GLOBAL::bGameOpened[place])
                least = std::max(least, DEFINE::GAME_UNLOCK_LEVEL[DEFINE::GameTypeOrder[place]]);
        }
        for (int game = 0; GLOBAL::iGameLevel.Has(game); ++game) {
            if (Sound(findings, iGameLevel, game) && GLOBAL::iGameLevel[game] > 0)
                least = std::max(least, DEFINE::GAME_UNLOCK_LEVEL[game]);
        }
        Prove(findings, GLOBAL::iNewStar, iNewStar.Key(), least, "the games open");
    }
    // SetGivens recomputes only the pages from 1 on, so page 0 has to be proven here.
    if (findings.IsDamaged(bRoomPageOpened.KeyAt(0)))
        Prove(findings, GLOBAL::bRoomPageOpened[0], bRoomPageOpened.KeyAt(0), 1, "the first room");
}

} // namespace QF::Manager::Proofs
