#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/storage/store.h"

namespace Game {

// Reads like an int, and saves itself when it is written.
struct SavedInt {
    std::string_view key;
    int fallback = 0;
    bool isSetting = false;

    operator int() const;
    void operator=(int value) const;
    void operator+=(int amount) const;
    void RaiseTo(int value) const;

private:
    engine::Store& WrittenTo() const;
};

// Glimmerax's long-term statistics and theme settings.
struct SaveData {
    static constexpr SavedInt cumulativeScore{"cumulativeScore"};
    static constexpr SavedInt themeIndex{"themeIndex", 0, true};
    static constexpr SavedInt playCount{"stats_playCount"};
    static constexpr SavedInt shotsTaken{"stats_shotsTaken"};
    static constexpr SavedInt swapShotsTaken{"stats_swapShotsTaken"};
    static constexpr SavedInt bestSingleShotScore{"stats_highScoreSingleShot"};
    static constexpr SavedInt continuesTaken{"stats_continuesTaken"};
    static constexpr SavedInt appExecuted{"stats_appExecuted"};
    static constexpr SavedInt seenThemes{"seenThemes", 1, true}; // Bit i stands for theme i.
    static constexpr SavedInt bestScoreShared{"stats_highScoreShared"};
};

// While one is live, the statistics change only in memory, so a tool scene leaves the player's alone. The two theme
// settings are saved all the same.
class ScratchStatistics : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct SavedInt;
    static inline engine::Ref<ScratchStatistics> live;
    engine::Store store;
};

} // namespace Game

namespace Game::Test {

// Presets statistics when its scene starts; -1 leaves one alone.
class SaveDataCheat : public engine::Component {
public:
    int cumulativeScore = -1, playCount = -1, appExecuted = -1, shotTaken = -1, swapShotsTaken = -1, seenThemes = -1;

    void Awake() override;
};

} // namespace Game::Test
