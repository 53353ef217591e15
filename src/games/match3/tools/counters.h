#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// Labels and gauges that the kit screens show a level's numbers with.
namespace match3 {

// Keeps the text on its object up to date.
class Counter : public engine::Component {
public:
    static constexpr float whenEnabledOnly = -1;

    // The interval is in unscaled seconds; 0 means every frame.
    Counter(std::string (*read)(), float interval) : read(read), interval(interval) {}

    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    void Refresh();

    std::string (*read)();
    float interval;
    double refreshedAt = 0;
};

// clang-format off
struct MoveCounter : Counter { MoveCounter(); };
struct SugarCounter : Counter { SugarCounter(); };
struct JellyCounter : Counter { JellyCounter(); };
struct BlockCounter : Counter { BlockCounter(); };
struct LevelCounter : Counter { LevelCounter(); };
struct TargetScoreCounter : Counter { TargetScoreCounter(); };
struct BestScoreCounter : Counter { BestScoreCounter(); };
struct Timer : Counter { Timer(); };
struct TargetDescriptionDisplay : Counter { TargetDescriptionDisplay(); };
// clang-format on

// Marks a star's score on its parent, a bar that it is anchored to the left end of.
class ScoreBarNotch : public engine::Component {
public:
    explicit ScoreBarNotch(int star) : star(star) {}

    void OnEnable() override;

private:
    int star; // From 0 to 2.
};

// The stars of the score gauge, which start hidden.
class scScore : public engine::Component {
public:
    static constexpr int START_1_RATE = 38, START_2_RATE = 103, START_3_RATE = 188;

    std::vector<engine::Ref<engine::Object>> goStar;
    float vGaugeScale = 1;

    void Awake() override;
};

} // namespace match3
