/*
 * Starts the board's particle bursts, each a fixed recipe handed to Play, which puts it on the
 * effects layer.
 */
#include "games/chase/effects.h"

#include "engine/render/particles.h"
#include "games/chase/board_geometry.h"

namespace Game::Chaser::effects {
namespace {

// The position is in the board's units, as the burst is created on the board and not on the piece
// that caused it. It therefore isn't tied to a piece that is destroyed meanwhile.
void Play(engine::Object& board, engine::Vec3 at, engine::ParticleDef def) {
    engine::Burst(board, at, std::move(def)).order = layer::effects;
}

} // namespace

void Smoke(engine::Object& board, engine::Vec3 at) {
    Play(
        board, at,
        {.art = "chase/puff", .count = 8, .life = {0.35f, 0.55f}, .speed = {180, 330}, .drag = 5, .spin = {-120, 120}});
}

void Sparkles(engine::Object& board, engine::Vec3 at) {
    Play(board, at,
         {.art = "ui/sparkle",
          .count = 10,
          .speed = {220, 420},
          .gravity = 260,
          .drag = 3,
          .size = {0.6f, 1.1f},
          .spin = {-200, 200},
          .colors = {engine::white, engine::Rgb(0xFFE68A)}});
}

// Starts from an area of 100 by 40 instead of a point, and falls with about four times the gravity
// of the sparkles.
void Rubble(engine::Object& board, engine::Vec3 at) {
    Play(board, at,
         {.art = "chase/pebble",
          .count = 9,
          .area = {100, 40},
          .speed = {60, 200},
          .spread = 160,
          .gravity = 1100,
          .endSize = 0.8f,
          .spin = {-300, 300}});
}

} // namespace Game::Chaser::effects
