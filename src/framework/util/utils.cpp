/*
 * Supplies random numbers, a timed wait and a family of template loaders. The loaders differ in
 * the folder they put before the name and in where the result goes, and they all end in
 * engine::Instantiate. Those that go on to place the result pass a null through.
 */
#include "framework/util/utils.h"

#include "engine/scene/scenes.h"
#include "global/app_tables.h"

namespace QF::Util::Utils {

using engine::Object;
using engine::Vec3;

int RandomRange(int min, int max) {
    // The integer range leaves out its upper end, so RandomRange(1, 3) asks for 1 to 4 and can
    // return 3.
    return min == max ? min : engine::Random().Range(min, max + 1);
}

float RandomRange(float min, float max) {
    return min == max ? min : engine::Random().Range(min, max);
}

engine::Routine WaitFor(std::function<bool()> condition, float delay) {
    for (float held = 0; held <= delay;) {
        // One frame in which the condition fails sets the count back to zero.
        held = condition() ? held + engine::Time::frameSeconds : 0;
        co_await engine::NextFrame();
    }
}

Object* LoadPrefab2(std::string_view path) {
    return engine::Instantiate(path, engine::World::Current().GetScenes().Active());
}

Object* LoadPrefabTuto(std::string_view name) {
    return LoadPrefab2("Tutorial/" + std::string(name));
}

Object* LoadPrefabQZ(std::string_view name) {
    return LoadPrefab2("QZ/Prefabs/" + std::string(name));
}

Object* LoadPrefab(Object& parent, std::string_view path, Vec3 position) {
    Object* built = engine::Instantiate(path, parent);
    if (!built) return nullptr;
    built->SetScale(1);
    built->position = position;
    return built;
}

Object* LoadPopupPrefab(Object& parent, std::string_view name) {
    return LoadPopupFrom(parent, popupFolder + std::string(name));
}

Object* LoadPopupFrom(Object& parent, std::string_view path) {
    Object* built = LoadPrefab(parent, path, Global::DEFINE::STARTPOS);
    // Replaces the scale of 1 that LoadPrefab has just set.
    if (built) built->SetScale(Global::DEFINE::POPUP_SCALE_MIN);
    return built;
}

Object* LoadPrefab(std::string_view name) {
    return LoadPrefab2("Prefabs/" + std::string(name));
}

Object* LoadPrefab(std::string_view name, Vec3 position) {
    Object* built = LoadPrefab(name);
    if (built) built->SetWorldPosition(position);
    return built;
}

Object* LoadPrefab(std::string_view parentName, std::string_view name, Vec3 position) {
    Object* parent = engine::FindObject(parentName);
    // An unknown parent name is no failure: the object then goes into the active scene.
    Object* built = parent ? LoadPrefab(*parent, "Prefabs/" + std::string(name)) : LoadPrefab(name);
    if (built) built->SetWorldPosition(position);
    return built;
}

} // namespace QF::Util::Utils
