#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/statics.h"

namespace Data {

// How the last stand-alone or endless game ended. It is never stored.
struct GameResult {
    std::string levelCode;
    int score = 0;
    float playDuration = 0; // Seconds.
    bool isCleared = false;

    static std::optional<GameResult>& Last;
    static void recordLastGame(std::string levelCode, int score, bool succeed, float playTime);

    std::string ToString() const;
};

// Flumpet's own record, kept in a file apart from the main save.
struct SavedData {
    static constexpr const char* KEY_SAVE = "savedData.sav";

    std::int64_t clientID = -1;
    std::int64_t bestScore = 0;
    bool seenTutorial = false;
    int executionCount = 0;
    int playStartCount = 0;
    int playFinishCount = 0;

    // Loaded on first use.
    static SavedData& Instance();

    // Begins a new record when there is no file, or one that cannot be read, which is moved aside.
    void load();
    void save() const;

    void onAppLaunch();
    void onGameStart();
    void onGameOver(const GameResult& result);
};

// The stand-alone game's start-up and its sound settings file.
class GameDataStatus {
public:
    static GameDataStatus Instance() { return {}; }

    void init() const { readFromSavedData(); }
    void readFromSavedData() const;
    void saveSoundSettings() const;
};

} // namespace Data
