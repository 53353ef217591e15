#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "drive/driver.h"
#include "drive/save_stages.h"
#include "engine/assets/assets.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "framework/save/save_keys.h"
#include "support/temp_folder.h"

// Every key of a finished game's save, each missing, of another type and out of range, read by the whole app.
namespace {

namespace Saved = QF::Manager::Saved;
using engine::Database;
using engine::Store;
using Value = Store::Value;

struct Entry {
    int store;
    std::string key;
    Value value;
};

std::vector<Entry> EntriesOf(const std::filesystem::path& file) {
    std::vector<Entry> entries;
    Database(file.string(), Database::Access::ReadWrite).ReadAll([&](int store, std::string key, Value value) {
        entries.push_back({store, std::move(key), std::move(value)});
    });
    return entries;
}

// What the save system holds after a start: every entry of its key table, by key.
using Snapshot = std::map<std::string, std::int64_t>;

// The key table's fallbacks and ranges, by key.
struct Rule {
    std::int64_t fallback, min, max;
};

template <typename Visit>
void ForEachField(const Visit& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, Saved::progress);
    visit(Saved::bNewTuto);
    visit(Saved::iNewTutoIdx);
    visit(Saved::bBGM);
    visit(Saved::bSFX);
}

Snapshot TakeSnapshot() {
    Snapshot snapshot;
    ForEachField([&](const auto& field) {
        field.ForEach(
            [&](const std::string& key, const auto& entry) { snapshot[key] = static_cast<std::int64_t>(entry); });
    });
    return snapshot;
}

std::map<std::string, Rule> Rules() {
    std::map<std::string, Rule> rules;
    ForEachField([&](const auto& field) {
        field.ForEach([&]<typename T>(const std::string& key, const T&) {
            const auto& range = field.Range();
            rules[key] = {range.fallback, range.min, std::is_same_v<T, bool> ? 1 : range.max};
        });
    });
    return rules;
}

enum class Damage { Missing, OtherType, OutOfRange };

// The round writes and syncs a few files for each of hundreds of starts, which a memory disk makes quick.
struct Scratch {
    Scratch() {
        std::error_code ignored;
        if (std::filesystem::is_directory("/dev/shm", ignored)) setenv("TMPDIR", "/dev/shm", 1);
    }
};

// A finished game, as the fuzz job's save reader has it, and the state that the app reads from it.
class SaveDamage : public testing::TestWithParam<Damage> {
protected:
    static void SetUpTestSuite() {
        static const Scratch scratch;
        const TempFolder data;
        drive::MakeSaveOfStage({}, data.path, "finished");
        finished = engine::ReadFile(data.path / "save.db").value();
        entries = EntriesOf(data.path / "save.db");
        StartOn(finished, [&](const app::App&) { reference = TakeSnapshot(); });
    }

    // Starts the app on the bytes, commits its first frame and hands it over; then the file that it leaves.
    static std::string StartOn(const std::string& bytes, const std::function<void(const app::App&)>& check) {
        const TempFolder data;
        engine::ReplaceFile(data.path / "save.db", bytes);
        {
            app::App app({.host = {.dataFolder = data.path}});
            app.save.Commit();
            check(app);
        }
        return engine::ReadFile(data.path / "save.db").value_or("");
    }

    static inline std::string finished;
    static inline std::vector<Entry> entries;
    static inline Snapshot reference;
};

bool IsOfTheSaveSystem(const std::string& key) {
    static const auto rules = Rules();
    return rules.contains(key) || key == Saved::gameMarker || key == Saved::optionsMarker || key == "bFirst" ||
           key == Saved::coinsOwed || key.starts_with("arrRoomIdx");
}

// Keys that a save may lack for good, so that their absence proves nothing: those that their writers save alone.
bool MayBeAbsent(const std::string& key) {
    for (const char* family : {"bBuyAcc", "bBuyMotion", "bCute", "DailyBonusIndex", "iBgType", "bFirstPurchase",
                               "bRate", "iInterstitialAdViewCnt", "iRewardedAdViewCnt", "iCoinsOwed"}) {
        if (key.starts_with(family)) return true;
    }
    return false;
}

// The family of a key and the indices after its first one: the keys of one round share both, and differ in their
// first index, whose entries no proof ties together.
std::pair<std::string, std::string> RoundOf(const std::string& key) {
    const std::size_t digits = key.find_first_of("0123456789");
    if (digits == std::string::npos) return {key, ""};
    const std::string family = key.substr(0, digits);
    const std::size_t joint = key.find('_', digits);
    const std::string rest = joint == std::string::npos ? "" : key.substr(joint);
    // A count proves one of its parts, and a free theme of a page one of its rooms, but not several.
    const int first = std::stoi(key.substr(digits));
    if (family == "iAnimalCnt") return {family + std::to_string(first), rest};
    if (family == "iRoomNums") return {family, rest + "/" + std::to_string(first % DEFINE::ROOMS_PER_PAGE)};
    return {family, rest};
}

Value Damaged(Damage damage, const Rule* rule) {
    if (damage == Damage::OtherType) return std::string("x");
    return rule ? rule->min - 1 : std::int64_t{-1};
}

// What a damaged entry must read as: its value in the finished game where the rest of the save proves it, and
// otherwise the nearest sound value.
std::int64_t Expected(const std::string& key, Damage damage, const Rule& rule, std::int64_t before) {
    const std::int64_t nearest = damage == Damage::OutOfRange ? rule.min : rule.fallback;
    for (const char* family : {"iRoomNums",
                               "iRoomType",
                               "iOpenRoomCnt",
                               "iHaveRoomCnt",
                               "bOpenedFurniture",
                               "iFurnitureCnt",
                               "iFurnitureOpenCnt",
                               "bRoomCompeled",
                               "iHaveFurnitureCnt",
                               "iAnimalCnt",
                               "iHaveAnimalCnt",
                               "bBuyAcc",
                               "bBuyMotion",
                               "iSelectAnimalAccCnt",
                               "iSelectAnimalMotionCnt",
                               "iHaveAnimalAccCnt",
                               "iHaveAnimalMotionCnt",
                               "bNewTuto",
                               "bRoomPageOpened",
                               "iPlayCnt"}) {
        if (key.starts_with(family)) return before;
    }
    if (key == "bGameOpened_0" || key == "bGameOpenedShow_0") return before;
    // A complete room shows its animal, and the games that are open prove their stars.
    if (key.starts_with("iSelectedPet")) return std::max<std::int64_t>(nearest, 0);
    if (key == "iNewStar") return std::max<std::int64_t>(nearest, std::ranges::max(DEFINE::GAME_UNLOCK_LEVEL));
    return nearest;
}

TEST_P(SaveDamage, EveryKeyOfAFinishedGameIsKeptAsFoundAndTheRestOfTheSaveStands) {
    const Damage damage = GetParam();
    const auto rules = Rules();
    std::map<std::pair<std::string, std::string>, std::vector<const Entry*>> rounds;
    for (const Entry& entry : entries) rounds[RoundOf(entry.key)].push_back(&entry);
    ASSERT_GT(entries.size(), 2000u);
    ASSERT_GT(rounds.size(), 100u);

    int checked = 0;
    for (const auto& [round, damaged] : rounds) {
        const TempFolder scratch;
        const auto file = scratch.path / "save.db";
        engine::ReplaceFile(file, finished);
        {
            Database database(file.string(), Database::Access::ReadWrite);
            database.Begin();
            for (const Entry* entry : damaged) {
                const auto rule = rules.find(entry->key);
                const Value odd = Damaged(damage, rule == rules.end() ? nullptr : &rule->second);
                database.Write(entry->store, entry->key, damage == Damage::Missing ? nullptr : &odd);
            }
            database.Commit();
        }
        const std::string found = engine::ReadFile(file).value();
        const std::string what = fmt::format("{} of {}", damaged.size(), damaged.front()->key);

        const std::string left = StartOn(found, [&](const app::App& app) {
            // The keys of other parts are read by their own screens, which may come later; if they were read, they
            // were mended.
            const std::string& key = damaged.front()->key;
            const bool mayPass = (damage == Damage::Missing && MayBeAbsent(key)) || !IsOfTheSaveSystem(key);
            if (!mayPass) {
                EXPECT_TRUE(app.save.WasMended()) << what;
            }
            if (app.save.WasMended()) {
                ASSERT_TRUE(app.save.KeptAsFound()) << what;
                EXPECT_TRUE(engine::ReadFile(*app.save.KeptAsFound()) == found) << what;
            }
            EXPECT_FALSE(GLOBAL::bNewTuto) << what;
            Snapshot expected = reference;
            for (const Entry* entry : damaged) {
                if (const auto rule = rules.find(entry->key); rule != rules.end())
                    expected[entry->key] = Expected(entry->key, damage, rule->second, reference.at(entry->key));
            }
            const Snapshot now = TakeSnapshot();
            for (const auto& [key, value] : expected) EXPECT_EQ(now.at(key), value) << key << " after " << what;
            ++checked;
        });
        // What was mended was saved, so the player is told once.
        StartOn(left, [&](const app::App& app) { EXPECT_FALSE(app.save.WasMended()) << "again, " << what; });
    }
    EXPECT_EQ(checked, std::ssize(rounds));
}

std::string NameOf(const testing::TestParamInfo<Damage>& info) {
    constexpr const char* names[] = {"Missing", "OtherType", "OutOfRange"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachDamage, SaveDamage,
                         testing::Values(Damage::Missing, Damage::OtherType, Damage::OutOfRange), NameOf);

} // namespace
