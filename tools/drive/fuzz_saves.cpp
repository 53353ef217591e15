/*
 * Makes saves of three stages of the game, damages them and checks what a start on the damage
 * brings back. SaveSamples builds the valid saves, MutateSave damages the bytes or the stored
 * values of one, and PlaySave starts the game on the result. To judge that start, PlaySave finds
 * which keys the damage changed and expects values of other keys to match a start on the valid
 * save. Those valid results are kept by stage number for the life of the process. The game's state
 * is read from GLOBAL, so the valid save must be started before the damaged one.
 */
#include "drive/fuzz_saves.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "app/app.h"
#include "drive/save_stages.h"
#include "drive/workers.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "global/global.h"
#include "global/housing_state.h"

namespace drive {
namespace {

using engine::Database;
using engine::Store;

// The index here becomes Sample::level, which is also the key of the caches below. "new" must stay
// first, since CheckStanding takes any level above 0 as past the tutorial.
constexpr std::array stages = {"new", "half", "finished"};
constexpr int touchesOnSave = 12;

std::filesystem::path SaveIn(const std::filesystem::path& folder) {
    return folder / engine::SaveFile::fileName;
}

// Gives an empty string if no save file can be read back, which SaveSamples turns into an error.
std::string SaveOfStage(const app::Options& options, std::string_view stage) {
    const std::filesystem::path folder = NewTemporaryFolder("burrowick-fuzz-save");
    MakeSaveOfStage(options, folder, stage);
    std::string bytes = engine::ReadFile(SaveIn(folder)).value_or("");
    std::filesystem::remove_all(folder);
    return bytes;
}

// Half of the text values are mutated from what they were, so that they stay close to a form the
// game parses; the rest, and values of other types, are replaced from the list.
Store::Value OddStoreValue(Mutator& mutator, const Store::Value& was) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    using Limits = std::numeric_limits<std::int64_t>;
    // 2147483648 is one more than a signed 32-bit integer holds, the run of nines is too long for
    // any built-in integer, "[1,2" is a list cut short, and the bytes ff fe are not valid UTF-8.
    const std::array<Store::Value, 16> odd = {
        Limits::min(),
        Limits::max(),
        std::int64_t{-1},
        std::int64_t{2147483648},
        std::int64_t{100000},
        nan,
        infinity,
        -infinity,
        1e300,
        -0.5,
        std::string(),
        std::string("x"),
        std::string(100000, '9'),
        std::string("[1,2"),
        std::string("-1,-1,-1"),
        std::string("\xff\xfe"),
    };
    if (std::holds_alternative<std::string>(was) && mutator.OneIn(2)) {
        return Store::Value(mutator.MutateText(std::get<std::string>(was), {}));
    }
    return odd[mutator.Below(odd.size())];
}

// Writes odd values in place of some stored ones, through the same database layer as the game.
std::string ChangeValues(Mutator& mutator, const std::string& save) {
    const std::filesystem::path folder = NewTemporaryFolder("burrowick-fuzz-values");
    const std::filesystem::path file = SaveIn(folder);
    std::string changed = save;
    if (engine::ReplaceFile(file, save)) {
        {
            Database database(file.string(), Database::Access::ReadWrite);
            std::vector<std::tuple<int, std::string, Store::Value>> entries;
            database.ReadAll([&](int store, std::string key, Store::Value value) {
                entries.emplace_back(store, std::move(key), std::move(value));
            });
            database.Begin();
            // One to four writes. The same entry can be picked twice, and a save without entries
            // stays as it is.
            for (std::size_t n = 1 + mutator.Below(4); n > 0 && !entries.empty(); --n) {
                const auto& [store, key, value] = entries[mutator.Below(entries.size())];
                const Store::Value odd = OddStoreValue(mutator, value);
                // One write in ten goes to store 7 in place of the entry's own, and one in ten
                // passes null, which drops the key.
                database.Write(mutator.OneIn(10) ? 7 : store, key, mutator.OneIn(10) ? nullptr : &odd);
            }
            database.Commit();
        }
        changed = engine::ReadFile(file).value_or(save);
    }
    std::filesystem::remove_all(folder);
    return changed;
}

// One value damaged as a person with the sqlite3 command, or a flipped bit in a type byte, would: the key dropped,
// its value of another type, or out of range.
Store::Value OtherTypeOf(Mutator& mutator, const Store::Value& was) {
    // A stored 25 can become the texts "25", "5x", "26" or an empty one, or the real number 25.0.
    // A value that is not whole counts as 1 here, and its default case gives the whole number 2.
    const auto* whole = std::get_if<std::int64_t>(&was);
    const std::int64_t number = whole ? *whole : 1;
    switch (mutator.Below(5)) {
        case 0: return std::to_string(number);
        case 1: return static_cast<double>(number);
        case 2: return std::string();
        case 3: return std::string(1, static_cast<char>('0' + number % 10)) + "x";
        default: return whole ? Store::Value(std::to_string(number + 1)) : Store::Value(std::int64_t{2});
    }
}

// Gives a whole number whatever was stored, so a text or real value changes its type as well.
Store::Value OutOfRange(Mutator& mutator) {
    constexpr std::array<std::int64_t, 6> far = {
        -1, -2, 2, 29, 1'000'000'001, std::numeric_limits<std::int64_t>::min()};
    return far[mutator.Below(far.size())];
}

std::string DamageOneValue(Mutator& mutator, const std::string& save) {
    // The guard also removes the folder on the early returns. Locals go in reverse order, so the
    // database below is closed before that happens.
    const RemovedAtEnd folder{NewTemporaryFolder("burrowick-fuzz-value")};
    const std::filesystem::path file = SaveIn(folder.path);
    if (!engine::ReplaceFile(file, save)) return save;
    {
        Database database(file.string(), Database::Access::ReadWrite);
        std::vector<std::tuple<int, std::string, Store::Value>> entries;
        database.ReadAll([&](int store, std::string key, Store::Value value) {
            entries.emplace_back(store, std::move(key), std::move(value));
        });
        if (entries.empty()) return save;
        const auto& [store, key, value] = entries[mutator.Below(entries.size())];
        // Kind 0 drops the key, 1 changes the value's type and 2 puts it out of range.
        const std::size_t kind = mutator.Below(3);
        const Store::Value odd = kind == 1 ? OtherTypeOf(mutator, value) : OutOfRange(mutator);
        database.Begin();
        database.Write(store, key, kind == 0 ? nullptr : &odd);
        database.Commit();
    }
    return engine::ReadFile(file).value_or(save);
}

// What a start makes of the rooms, the coins, the levels and the tutorial.
struct Standing {
    // Named as the save's keys are, so that FamilyOf can match a value here with a damaged key.
    std::map<std::string, std::int64_t> values;

    // GLOBAL is shared by the whole process, so this describes the app that last wrote to it.
    static Standing Now() {
        Standing standing;
        auto& values = standing.values;
        values["lCoin"] = GLOBAL::lCoin;
        values["bNewTuto"] = GLOBAL::bNewTuto;
        values["iOpenRoomCnt"] = GLOBAL::iOpenRoomCnt;
        for (int game = 0; game < int(DEFINE::GAMETYPE::NUM); ++game)
            values[fmt::format("iGameLevel{}", game)] = GLOBAL::iGameLevel[game];
        for (int slot = 0; slot < DEFINE::MAX_THEME; ++slot)
            values[fmt::format("iRoomNums{}", slot)] = GLOBAL::iRoomNums[slot];
        return standing;
    }
};

using Entries = std::map<std::pair<int, std::string>, Store::Value>;

// If the database fails part of the way, the entries read until then are kept. Those that are
// missing then count as changed, and CheckStanding does not hold the game to them.
Entries EntriesIn(const std::filesystem::path& file) {
    Entries entries;
    try {
        Database(file.string(), Database::Access::Frozen).ReadAll([&](int store, std::string key, Store::Value value) {
            entries.emplace(std::pair(store, std::move(key)), std::move(value));
        });
    } catch (const engine::DatabaseError&) {
    }
    return entries;
}

// The keys whose values differ between the two.
std::set<std::string> Changed(const Entries& before, const Entries& after) {
    // Store numbers are left out: a key that moved from one store to another appears once, by its
    // name.
    std::set<std::string> keys;
    for (const auto& [place, value] : before) {
        const auto now = after.find(place);
        if (now == after.end() || now->second != value) keys.insert(place.second);
    }
    for (const auto& [place, value] : after) {
        if (!before.contains(place)) keys.insert(place.second);
    }
    return keys;
}

// The family that a key belongs to for these checks: the rooms and their counts, the coins and those owed at the
// start, and every other key by itself.
std::string FamilyOf(const std::string& key) {
    // Matching by prefix takes in the numbered keys of single slots, such as iRoomNums3.
    for (const char* rooms : {"iRoomNums", "iRoomType", "iOpenRoomCnt", "iHaveRoomCnt"}) {
        if (key.starts_with(rooms)) return "rooms";
    }
    // Owed coins are added to lCoin at a start, so damage to either key can change the coins.
    return key == "iCoinsOwed" ? "lCoin" : key;
}

// The entries of the undamaged saves, by stage, in this worker.
const Entries& EntriesOf(const Sample& sample) {
    // Found by stage alone, so a stage must have the same bytes throughout a process. References
    // into a std::map stay valid as other stages are added.
    static std::map<int, Entries> entries;
    if (const auto known = entries.find(sample.level); known != entries.end()) return known->second;
    const RemovedAtEnd folder{NewTemporaryFolder("burrowick-fuzz-save")};
    if (!engine::ReplaceFile(SaveIn(folder.path), sample.bytes)) throw DriveError("the save could not be written");
    return entries[sample.level] = EntriesIn(SaveIn(folder.path));
}

// What a start made of the undamaged saves, by stage, in this worker.
const Standing& StandingOf(const app::Options& givenOptions, const Sample& sample) {
    static std::map<int, Standing> standings;
    if (const auto known = standings.find(sample.level); known != standings.end()) return known->second;
    app::Options options = givenOptions;
    const RemovedAtEnd folder{NewTemporaryFolder("burrowick-fuzz-save")};
    options.host.dataFolder = folder.path;
    if (!engine::ReplaceFile(SaveIn(folder.path), sample.bytes)) throw DriveError("the save could not be written");
    // Overwrites GLOBAL, so this must not run between the start on a damaged save and its check.
    // Declared after the folder's guard, the driver ends before the folder is removed.
    const Driver driver(options);
    return standings[sample.level] = Standing::Now();
}

// A save that was mended is kept as it was found, byte for byte; the rooms of a game past its tutorial prove it over;
// and what the damage did not touch stands as it did.
void CheckStanding(const Standing& before, const Sample& sample, const std::string& bytes, Driver& driver,
                   const std::set<std::string>& damaged) {
    const engine::SaveFile& save = driver.App().save;
    if (save.WasMended() && save.KeptAsFound() && engine::ReadFile(*save.KeptAsFound()) != bytes)
        throw DriveError("the save as it was found was not kept byte for byte");
    // Mending without a kept copy is accepted only while the save reports that it is failing.
    if (save.WasMended() && !save.KeptAsFound() && !save.IsFailing())
        throw DriveError("the save was mended, but not kept as it was found");
    const Standing now = Standing::Now();
    const bool pastTutorial = sample.level > 0;
    // Checked even if the key of bNewTuto itself was damaged, which is why the loop below passes
    // over it.
    if (pastTutorial && GLOBAL::bNewTuto) throw DriveError("a save past its tutorial began it again");
    std::set<std::string> families;
    for (const std::string& key : damaged) families.insert(FamilyOf(key));
    for (const auto& [key, value] : before.values) {
        // With iRoomNums3 damaged, for example, no room count is compared, but iGameLevel0 must
        // still be what it was.
        if (families.contains(FamilyOf(key)) || key == "bNewTuto") continue;
        if (!pastTutorial && key != "lCoin") continue; // A new game is a new game again, whatever it lost.
        if (now.values.at(key) != value)
            throw DriveError(
                fmt::format("{} became {} from {}, though its keys were not damaged", key, now.values.at(key), value));
    }
}

} // namespace

std::vector<Sample> SaveSamples(const app::Options& options) {
    // Each stage is made in a worker, and the answers come back in the order of the stages.
    const auto saves = InWorkers(stages.size(), [&](int i) { return SaveOfStage(options, stages[i]); });
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (saves[i].empty()) throw DriveError(fmt::format("no {} save could be made", stages[i]));
        samples.push_back({engine::SaveFile::fileName, static_cast<int>(i), saves[i]});
    }
    return samples;
}

std::string MutateSave(Mutator& mutator, const Sample& sample, std::span<const std::string> others) {
    // One in four inputs has its raw bytes damaged; the other three are split evenly between one
    // damaged value and several odd ones.
    if (mutator.OneIn(4)) return mutator.Mutate(sample.bytes, others);
    if (mutator.OneIn(2)) return DamageOneValue(mutator, sample.bytes);
    return ChangeValues(mutator, sample.bytes);
}

void PlaySave(const app::Options& givenOptions, const Sample& sample, const std::string& bytes) {
    app::Options options = givenOptions;
    const std::filesystem::path folder = NewTemporaryFolder("burrowick-fuzz-save");
    options.host.dataFolder = folder;
    const RemovedAtEnd removal{folder};
    if (!engine::ReplaceFile(SaveIn(folder), bytes)) throw DriveError("the damaged save could not be written");
    // The damaged entries must be read before the game starts, as it may mend or rewrite the file.
    const std::set<std::string> damaged = Changed(EntriesOf(sample), EntriesIn(SaveIn(folder)));
    const Standing& before = StandingOf(givenOptions, sample);
    Driver driver(options);
    driver.Await("the save to be read", [] { return GLOBAL::bLoadEnd; });
    driver.Step();
    // Must come before the touches, since play itself can change the coins, levels and rooms.
    CheckStanding(before, sample, bytes, driver, damaged);
    driver.Wait(3);
    TouchAtRandom(driver, bytes, touchesOnSave);
    // Starts once more, now on the save as the game left it after play, which must load too.
    driver.Restart();
    driver.Await("the save to be read", [] { return GLOBAL::bLoadEnd; });
}

} // namespace drive
