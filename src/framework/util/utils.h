#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "framework/util/text_formats.h"

namespace QF::Util::Utils {

// From the shared generator, both ends included.
int RandomRange(int min, int max);
float RandomRange(float min, float max);

void Shuffle(auto& list) {
    engine::Random().Shuffle(list);
}

// Ends once the condition has held for more than `delay` unscaled seconds without a break.
engine::Routine WaitFor(std::function<bool()> condition, float delay);

// A copy with the top-left block kept and the other cells at their default.
template <typename T>
std::vector<std::vector<T>> ResizeArray(std::vector<std::vector<T>> grid, int rows, int cols) {
    grid.resize(rows);
    for (auto& row : grid) row.resize(cols);
    return grid;
}

// Each builds a template: under the parent if one is given, otherwise in the active scene. A missing template is
// logged and gives null.
inline constexpr const char* popupFolder = "Popup/";
engine::Object* LoadPrefab2(std::string_view path);
engine::Object* LoadPrefabTuto(std::string_view name);
engine::Object* LoadPrefabQZ(std::string_view name);
engine::Object* LoadPrefab(engine::Object& parent, std::string_view path, engine::Vec3 position = {});
engine::Object* LoadPopupPrefab(engine::Object& parent, std::string_view name);
// A popup's template at that path, small and at the start position until it opens.
engine::Object* LoadPopupFrom(engine::Object& parent, std::string_view path);

// These three look below "Prefabs/", and take a world position.
engine::Object* LoadPrefab(std::string_view name);
engine::Object* LoadPrefab(std::string_view name, engine::Vec3 position);
engine::Object* LoadPrefab(std::string_view parentName, std::string_view name, engine::Vec3 position);

} // namespace QF::Util::Utils

namespace ComponentExtensions {

// Every object has a rectangle.
inline engine::Object* rectTransform(const engine::Component& component) {
    return component.object;
}

// Maps from1..to1 onto from2..to2, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace ComponentExtensions
