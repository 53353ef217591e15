/*
 * Gives saved numbers the feel of ints by choosing a store at each read and write: the live
 * scratch store for statistics, the player's saves for settings and whenever no scratch store is
 * live.
 */
#include "games/ballshot/statistics.h"

namespace Game {

SavedInt::operator int() const {
    // A key that the scratch store lacks is read from the saves. With 40 saved, adding 2 leaves 42
    // in scratch and 40 in the saves.
    return WrittenTo().Load(key, engine::Saves().Load(key, fallback));
}

void SavedInt::operator=(int value) const {
    WrittenTo().Save(key, value);
}

// Summed in 64 bits; a count beyond an int reads back as the largest one.
void SavedInt::operator+=(int amount) const {
    WrittenTo().Save(key, std::int64_t{*this} + amount);
}

void SavedInt::RaiseTo(int value) const {
    if (*this < value) *this = value;
}

engine::Store& SavedInt::WrittenTo() const {
    return ScratchStatistics::live && !isSetting ? ScratchStatistics::live->store : engine::Saves();
}

void ScratchStatistics::OnEnable() {
    live = this;
}

void ScratchStatistics::OnDisable() {
    live = nullptr;
}

void Test::SaveDataCheat::Awake() {
    if (cumulativeScore >= 0) SaveData::cumulativeScore = cumulativeScore;
    if (playCount >= 0) SaveData::playCount = playCount;
    if (appExecuted >= 0) SaveData::appExecuted = appExecuted;
    if (shotTaken >= 0) SaveData::shotsTaken = shotTaken;
    if (swapShotsTaken >= 0) SaveData::swapShotsTaken = swapShotsTaken;
    if (seenThemes > 0) SaveData::seenThemes = seenThemes;
}

} // namespace Game
