/*
 * Ties the reading of a save to its writing and gives the rest of the program its stores through
 * free functions. Those reach the SaveFile constructed last, so one must be alive when they are
 * called.
 */
#include "engine/storage/save_file.h"

#include <cassert>
#include <utility>

#include "engine/storage/database.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

SaveFile* current = nullptr;

SaveFile& Current() {
    assert(current && "no save file is open");
    return *current;
}

} // namespace

SaveFile::SaveFile(const fs::path& folder) : SaveFile(std::make_unique<SaveFolder>(folder)) {}

SaveFile::SaveFile(std::unique_ptr<SaveFolder> folder)
    : found(*folder, stores), writer(std::move(folder), stores, found) {
    current = this;
}

SaveFile::~SaveFile() {
    if (current == this) current = nullptr;
}

SaveFault SaveFile::Fault() const {
    if (writer.IsFailing()) return writer.Fault();
    return found.WaitsForRoom() ? SaveFault::NoRoomToMend : SaveFault::None;
}

bool SaveFile::Written(bool all) {
    if (all)
        for (const auto& action : std::exchange(afterCommit, {})) action();
    return all;
}

bool SaveFile::Commit() {
    return Written(writer.WriteNow());
}

void SaveFile::EndFrame() {
    if (const auto written = writer.EndFrame()) Written(*written);
}

Store& Saves() {
    return Current().stores[0];
}

Store& Preferences() {
    return Current().stores[1];
}

const SaveFile& OpenSave() {
    return Current();
}

void UseScratchSave() {
    // What is pending still reaches the file, if it can, before writing ends.
    Current().Commit();
    Current().writer.Discard();
}

void AfterCommit(std::function<void()> action) {
    Current().afterCommit.push_back(std::move(action));
}

} // namespace engine
