/*
 * Times the loading, the committing and the rescue of a finished game's save. FinishedGame runs an
 * app just long enough to fill a temporary folder, and the benchmarks then open that folder with a
 * SaveFile and a World of their own. For commits, a second finished save is written through plain
 * SQLite as the yardstick.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>

#include "../tests/support/temp_folder.h"
#include "drive/driver.h"
#include "engine/storage/save_file.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "global/housing_state.h"

namespace {

using QF::Manager::AchievementMgr;

// The save of a game with every room, piece and achievement.
struct FinishedGame {
    FinishedGame() {
        // The driver is local to the constructor, so its app is gone before a benchmark opens the
        // same folder.
        drive::Driver driver({.host = {.dataFolder = data.path}, .pastTutorial = true});
        driver.Console("unlockall");
        for (int theme = 0; theme < DEFINE::MAX_THEME; ++theme) DataMgr::Inst->SaveAnimalData(theme);
        for (int kind = 0; DEFINE::ACHIEVEMENT_TYPE_CNT.Has(kind); ++kind)
            for (int subKind = 0; subKind < DEFINE::ACHIEVEMENT_TYPE_CNT[kind]; ++subKind)
                AchievementMgr::Inst->ReportAchievement(kind, subKind, 5'000'000);
    }

    TempFolder data;
};

// The callers open the SaveFile and then make the World before calling this. Being locals, they go
// in reverse order: the world with its managers first, then the save.
void LoadEverything() {
    engine::Object& managers = engine::CreateObject("Managers");
    managers.Add<DataMgr>().LoadData();
    managers.Add<AchievementMgr>();
}

// Goal: 20 ms.
void LoadAFinishedGame(benchmark::State& state) {
    const FinishedGame game;
    for (auto _ : state) {
        const engine::SaveFile save(game.data.path);
        const engine::World world;
        LoadEverything();
    }
}
BENCHMARK(LoadAFinishedGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rows that one purchase changes, written with nothing but SQLite.
class BareTransaction {
public:
    explicit BareTransaction(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &connection);
        // Exclusive mode keeps the file lock from one transaction to the next, and FULL makes
        // SQLite sync at the critical moments of a commit, so the yardstick pays for durability
        // too.
        Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL");
        sqlite3_prepare_v2(connection, "REPLACE INTO entries VALUES (0, ?, ?)", -1, &put, nullptr);
    }
    ~BareTransaction() {
        // The statement has to go first: sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(put);
        sqlite3_close(connection);
    }

    void Commit(int value) {
        // One transaction holds all eight rows, so they share a single commit instead of paying
        // for eight.
        Run("BEGIN IMMEDIATE");
        for (const char* key : {"lCoin", "iNewStar", "iHaveFurnitureCnt", "iFurnitureCnt9", "iFurnitureOpenCnt9",
                                "iSelectedFurniture9_4", "bOpenedFurniture9_1_4", "bOpenedFurniture9_2_4"}) {
            // SQLITE_STATIC spares a copy; the keys are string literals and outlive the statement.
            sqlite3_bind_text(put, 1, key, -1, SQLITE_STATIC);
            sqlite3_bind_int(put, 2, value);
            sqlite3_step(put);
            // Without the reset, the next key could not be bound to the statement that has just
            // run.
            sqlite3_reset(put);
        }
        Run("COMMIT");
    }

private:
    void Run(const char* sql) { sqlite3_exec(connection, sql, nullptr, nullptr, nullptr); }

    sqlite3* connection = nullptr;
    sqlite3_stmt* put = nullptr;
};

// Sets the same eight values that BareTransaction::Commit writes as rows. The two lists must stay
// in step, or the ratio compares unequal work.
void SavePurchase(int value) {
    using namespace GLOBAL;
    lCoin = iNewStar = iHaveFurnitureCnt = iFurnitureCnt[9] = iFurnitureOpenCnt[9] = iSelectedFurniture[9][4] = value;
    bOpenedFurniture[9][1][4] = bOpenedFurniture[9][2][4] = value;
    DataMgr::Inst->SaveFurnitureData(9);
    DataMgr::Inst->SaveBalance();
}

double MedianMicroseconds(std::vector<std::chrono::nanoseconds> times) {
    std::ranges::sort(times);
    return times[times.size() / 2].count() / 1000.0;
}

// Goal: a ratio of 2. The two take turns, so that both meet the same disk.
void CommitAPurchase(benchmark::State& state) {
    // Two equally full saves, so that both writers work on files of the same content.
    const FinishedGame game, twin;
    BareTransaction bare(twin.data.path / engine::SaveFile::fileName);
    engine::SaveFile save(game.data.path);
    const engine::World world;
    LoadEverything();

    using Clock = std::chrono::steady_clock;
    std::vector<std::chrono::nanoseconds> ours, theirs;
    for (auto _ : state) {
        // Alternates 0, 1, 0, 1 as the results grow, so each purchase differs from the one before
        // it.
        const int value = ours.size() % 2;
        const auto start = Clock::now();
        SavePurchase(value);
        save.EndFrame();
        const auto between = Clock::now();
        bare.Commit(value);
        ours.push_back(between - start);
        theirs.push_back(Clock::now() - between);
    }
    state.counters["purchase_us"] = MedianMicroseconds(ours);
    state.counters["bare_us"] = MedianMicroseconds(theirs);
    // A ratio of the two medians, so a few slow syncs among the 500 on either side hardly move it.
    state.counters["ratio"] = MedianMicroseconds(ours) / MedianMicroseconds(theirs);
}
BENCHMARK(CommitAPurchase)->Iterations(500)->UseRealTime();

// What the game does once it finds another save at its name: the whole finished game written to a synced draft, the
// newcomer kept by a second link, and the draft renamed into place. Goal: 50 ms, as rare as it is.
void RescueAFinishedGame(benchmark::State& state) {
    const FinishedGame game, older;
    const std::filesystem::path file = game.data.path / engine::SaveFile::fileName;
    engine::SaveFile save(game.data.path);
    const engine::World world;
    LoadEverything();
    for (auto _ : state) {
        state.PauseTiming();
        // Copied under another name and then renamed over the save: the open file keeps its
        // content while its name comes to mean the newcomer. Copying straight onto the name would
        // overwrite the file in use. The rename also frees "brought" for the next iteration.
        std::filesystem::copy_file(older.data.path / engine::SaveFile::fileName, game.data.path / "brought");
        std::filesystem::rename(game.data.path / "brought", file);
        state.ResumeTiming();
        // The order matters: if Commit fails, SetAsideIncoming is not tried.
        if (!save.Commit() || !save.SetAsideIncoming()) state.SkipWithError("the save was not rescued");
    }
}
BENCHMARK(RescueAFinishedGame)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
