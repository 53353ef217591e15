#pragma once

// The steps that the games' clear and fail sequences are made of; each game puts its own waits between them.
namespace games {

enum class Outcome { Cleared, Failed };

// Replaces whatever popup is up with the banner.
void ShowEndBanner(Outcome outcome);

// Raises the play counters and lets the interstitial pacer decide.
void CountPlay();

// Replaces the banner with the clear or the fail slide.
void ShowEndSlide(Outcome outcome);

} // namespace games
