/*
 * Finds, reads and keeps the room designs and the shared kit, on which the house's parts are
 * built.
 */
#include "housing/art/room_catalogue.h"

#include <mutex>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/model/model_builder.h"

namespace housing {
namespace {

RoomDesign ReadDesign(int theme) {
    try {
        return LoadRoomDesign(RoomFileOf(theme), ModelKit());
    } catch (const engine::DataError& error) {
        engine::LogError("{}", error.what());
        // The empty design still has a joint named "head", because the posing code looks it up
        // without a check.
        return {.animal = {.figure = {.joints = {{"head"}}}}};
    }
}

} // namespace

std::shared_ptr<const engine::ModelLibrary> ModelKit() {
    static const auto kit = LoadModelKit();
    return kit;
}

std::string RoomFileOf(int theme) {
    // Theme 3 looks for "rooms/03_".
    const std::string prefix = fmt::format("rooms/{:02}_", theme);
    for (const std::string& path : engine::ListAssets("rooms")) {
        if (path.starts_with(prefix)) return path;
    }
    throw engine::DataError(prefix + "*.txt", "the file is missing");
}

const RoomDesign& DesignOf(int theme) {
    static std::mutex mutex;
    static std::map<int, RoomDesign> designs;
    const std::lock_guard lock(mutex);
    const auto found = designs.find(theme);
    // Read under the lock, so two threads cannot load one theme twice. A failed design is kept
    // too, and references stay valid as the map grows.
    return found != designs.end() ? found->second : designs[theme] = ReadDesign(theme);
}

engine::Model HousePart(std::string_view name) {
    // A library of its own on top of the kit, which stays unchanged.
    engine::ModelLibrary library(ModelKit());
    AddPartsFile(library, "house");
    return engine::BuildModel(library, name);
}

} // namespace housing
