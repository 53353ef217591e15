/*
 * Keeps the player's record and the sound settings as JSON files in the host's data folder, and
 * the last game's result in memory. Both files go through one reader that turns a missing or
 * unreadable file into an empty optional, so its callers have a single fallback to handle. The
 * record is loaded by the first Instance() call, and each method that counts something writes the
 * whole record back at once.
 */
#include "games/pillar/saved_data.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/storage/record.h"
#include "engine/storage/save_copies.h"
#include "framework/framework.h"
#include "platform/host.h"

namespace Data {
namespace {

using engine::Record;
using Json = nlohmann::ordered_json;
using QF::Manager::SoundSettings;

struct SavedDataRecordAdapter {
    static Json Write(const SavedData& data) {
        return {{"clientID", data.clientID},
                {"bestScore", data.bestScore},
                {"seenTutorial", data.seenTutorial},
                {"executionCount", data.executionCount},
                {"playStartCount", data.playStartCount},
                {"playFinishCount", data.playFinishCount}};
    }

    static SavedData Read(const Record& record) {
        const Record id = record["clientID"];
        // Checked and read as 64 bits by hand: ticks since 1601 run to about 1.3e17, far beyond an
        // int.
        if (!id.Json().is_number_integer()) id.Fail("must be a whole number");
        constexpr int most = std::numeric_limits<int>::max() / 2; // Leaves room to count on.
        // The braces fill SavedData by position, so the values must keep the order of its fields.
        return {id.Json().get<std::int64_t>(),         record["bestScore"].Int(0),
                record["seenTutorial"].Bool(),         record["executionCount"].Int(0, most),
                record["playStartCount"].Int(0, most), record["playFinishCount"].Int(0, most)};
    }
};

struct SoundSettingsRecordAdapter {
    static Json Write(const SoundSettings& settings) {
        return {{"bgmActive", settings.bgmActive},
                {"bgmVolume", settings.bgmVolume},
                {"sfxActive", settings.sfxActive},
                {"sfxVolume", settings.sfxVolume}};
    }

    static SoundSettings Read(const Record& record) {
        return {record["bgmActive"].Bool(), record["bgmVolume"].Float(0, 1), record["sfxActive"].Bool(),
                record["sfxVolume"].Float(0, 1)};
    }
};

std::filesystem::path FileNamed(const char* name) {
    return platform::Host::Current().folders.data / name;
}

// Nothing when there is no such file, or none any more because it could not be read.
template <typename Adapter>
auto ReadRecordFile(const char* name) -> std::optional<decltype(Adapter::Read(std::declval<Record>()))> {
    try {
        // The adapter runs inside the try as well, so a DataError over one field gives up the
        // whole file and no half-filled record gets out.
        if (const auto record = Record::FromFile(FileNamed(name))) return Adapter::Read(*record);
    } catch (const engine::DataError& error) {
        engine::LogWarning("{}; a copy of the file is kept beside it.", error.what());
        engine::SaveCopies(FileNamed(name), "damaged").KeepInPlace();
    }
    return std::nullopt;
}

// The time in ticks of 100 ns since 1601, with chance in place of the digits below a millisecond.
std::int64_t NewClientId() {
    constexpr std::int64_t millisecondsFrom1601To1970 = 11'644'473'600'000;
    // A millisecond is 10'000 ticks, so the random part stays below the time. The first
    // millisecond of 1970 gives 116'444'736'000'000'000 plus that part.
    return (engine::Now().milliseconds + millisecondsFrom1601To1970) * 10'000 + Utils::RandomRange(0, 9999);
}

} // namespace

std::optional<GameResult>& GameResult::Last = engine::Static<std::optional<GameResult>>();

void GameResult::recordLastGame(std::string levelCode, int score, bool succeed, float playTime) {
    // Filled in field order, where the duration comes before the cleared flag, unlike in the
    // parameter list.
    Last = {std::move(levelCode), score, playTime, succeed};
}

std::string GameResult::ToString() const {
    return fmt::format("[GameResult: levelCode={}, score={}, playDuration={}, isCleared={}]", levelCode, score,
                       playDuration, isCleared);
}

SavedData& SavedData::Instance() {
    static auto& instance = engine::Static<std::optional<SavedData>>();
    // The optional is tested on each call, so a slot that has been emptied is loaded afresh.
    if (!instance) instance.emplace().load();
    return *instance;
}

void SavedData::load() {
    if (const auto stored = ReadRecordFile<SavedDataRecordAdapter>(KEY_SAVE)) {
        *this = *stored;
        return;
    }
    // The other fields keep the values they have, which are the defaults on a new instance. Saving
    // at once lets the next launch find the same id.
    clientID = NewClientId();
    save();
}

void SavedData::save() const {
    engine::WriteRecordFile(FileNamed(KEY_SAVE), SavedDataRecordAdapter::Write(*this));
}

void SavedData::onAppLaunch() {
    ++executionCount;
    save();
}

void SavedData::onGameStart() {
    ++playStartCount;
    save();
}

void SavedData::onGameOver(const GameResult& result) {
    // The type is spelled out because std::max cannot deduce one from a 64-bit and an int score.
    bestScore = std::max<std::int64_t>(bestScore, result.score);
    ++playFinishCount;
    save();
}

void GameDataStatus::readFromSavedData() const {
    // Init gets an empty optional when there are no usable settings.
    if (SoundMgr::Inst) SoundMgr::Inst->Init(ReadRecordFile<SoundSettingsRecordAdapter>(SoundSettings::SAVE_FILE_KEY));
    SavedData::Instance().onAppLaunch();
}

void GameDataStatus::saveSoundSettings() const {
    if (!SoundMgr::Inst) return;
    engine::WriteRecordFile(FileNamed(SoundSettings::SAVE_FILE_KEY),
                            SoundSettingsRecordAdapter::Write(SoundMgr::Inst->settings));
}

} // namespace Data
