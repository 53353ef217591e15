#include "drive/fuzz_saves.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>

#include "drive/mansion.h"
#include "drive/save_stages.h"
#include "drive/workers.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "global/global.h"

namespace drive {
namespace {

using engine::Database;
using engine::Store;

constexpr std::array stages = {"new", "half", "finished"};
constexpr int touchesOnSave = 12;

std::filesystem::path SaveIn(const std::filesystem::path& folder) {
    return folder / engine::SaveFile::fileName;
}

std::string SaveOfStage(const app::Options& givenOptions, std::string_view stage) {
    app::Options options = givenOptions;
    const std::filesystem::path folder = NewTemporaryFolder("burrowick-fuzz-save");
    options.host.dataFolder = folder;
    {
        Driver driver(options);
        driver.Step();
        SettleLobby(driver);
        SaveStage(driver, stage);
    }
    std::string bytes = engine::ReadFile(SaveIn(folder)).value_or("");
    std::filesystem::remove_all(folder);
    return bytes;
}

Store::Value OddStoreValue(Mutator& mutator, const Store::Value& was) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    using Limits = std::numeric_limits<std::int64_t>;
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
            for (std::size_t n = 1 + mutator.Below(4); n > 0 && !entries.empty(); --n) {
                const auto& [store, key, value] = entries[mutator.Below(entries.size())];
                const Store::Value odd = OddStoreValue(mutator, value);
                database.Write(mutator.OneIn(10) ? 7 : store, key, mutator.OneIn(10) ? nullptr : &odd);
            }
            database.Commit();
        }
        changed = engine::ReadFile(file).value_or(save);
    }
    std::filesystem::remove_all(folder);
    return changed;
}

} // namespace

std::vector<Sample> SaveSamples(const app::Options& options) {
    const auto saves = InWorkers(stages.size(), [&](int i) { return SaveOfStage(options, stages[i]); });
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (saves[i].empty()) throw DriveError(fmt::format("no {} save could be made", stages[i]));
        samples.push_back({engine::SaveFile::fileName, static_cast<int>(i), saves[i]});
    }
    return samples;
}

std::string MutateSave(Mutator& mutator, const Sample& sample, std::span<const std::string> others) {
    if (mutator.OneIn(4)) return mutator.Mutate(sample.bytes, others);
    return ChangeValues(mutator, sample.bytes);
}

void PlaySave(const app::Options& givenOptions, const Sample&, const std::string& bytes) {
    app::Options options = givenOptions;
    const std::filesystem::path folder = NewTemporaryFolder("burrowick-fuzz-save");
    options.host.dataFolder = folder;
    const RemovedAtEnd removal{folder};
    if (!engine::ReplaceFile(SaveIn(folder), bytes)) throw DriveError("the damaged save could not be written");
    Driver driver(options);
    driver.Await("the save to be read", [] { return GLOBAL::bLoadEnd; });
    driver.Wait(3);
    TouchAtRandom(driver, bytes, touchesOnSave);
    driver.Restart();
    driver.Await("the save to be read", [] { return GLOBAL::bLoadEnd; });
}

} // namespace drive
