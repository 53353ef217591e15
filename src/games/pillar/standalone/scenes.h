#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"

// Flumpet as a game of its own, in scenes that the main app never loads.
namespace pillar {

enum class Variant { Levels, Endless };

// Registers the variant's other scenes and goes on to its title.
void LayOutLoader(engine::Object& scene, Variant variant);

void LayOutTitle(engine::Object& scene, Variant variant);
void LayOutSelect(engine::Object& scene);
void LayOutStandAloneGame(engine::Object& scene);
void LayOutResult(engine::Object& scene);

// The canvas of a stand-alone game, with its home and restart buttons.
engine::Object& AddStandAloneHud(engine::Object& scene);
// A number beside its icon, at the top of that canvas.
engine::Text& AddStandAloneCounter(engine::Object& hud, std::string_view icon, float x);

} // namespace pillar
