// burrowick-room: draws one file of assets/rooms/ for its author, and says what does not fit (docs/models.md).
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "engine/assets/assets.h"
#include "housing/art/design/room_fit.h"
#include "room_sheet/room_sheet.h"

namespace {

// A file that did not open refuses the write too, so both failures end in this error.
void WritePng(const engine::Picture& picture, const std::string& file) {
    if (!(std::ofstream(file, std::ios::binary) << engine::EncodePng(picture)))
        throw engine::DataError(file, "it cannot be written");
}

} // namespace

// The status is 1 when the room loads but has fit faults, and 2 when a DataError stops the work.
int main(int argc, char** argv) {
    CLI::App options("Draws a room and prints what does not fit. The status is 0 when everything does.");
    std::filesystem::path file;
    std::string picture, view;
    int time = 0;
    options.add_option("room", file, "A file in the rooms/ folder of some assets")
        ->required()
        ->check(CLI::ExistingFile);
    options.add_option("picture", picture, "The PNG to write; without it the room is only checked");
    options.add_option("--view", view,
                       "One large picture in place of the sheet: base, A, B, C, ten of -ABC, or animal");
    // The range check keeps the number valid for the cast to TimeOfDay below.
    options.add_option("--time", time, "For --view: 0 day, 1 dusk, 2 night")->check(CLI::Range(0, 2));
    CLI11_PARSE(options, argc, argv);

    try {
        // Made absolute first, because a bare file name has no parent path. For /a/rooms/x the
        // overlay is on /a and the room is loaded as rooms/x.
        const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
        // Nothing uses this object by name; it has to stay alive while the kit and the room are
        // loaded.
        const engine::AssetOverlay assets(folder.parent_path());
        const auto kit = housing::LoadModelKit();
        const housing::RoomDesign room = housing::LoadRoomDesign(folder.filename() / file.filename(), kit);
        // Drawn before the faults are looked for, so that the author also gets a picture of a room
        // that does not fit.
        if (!picture.empty())
            WritePng(view.empty() ? DrawRoomSheet(room, *kit) : DrawRoomView(room, *kit, view, engine::TimeOfDay(time)),
                     picture);
        const std::vector<std::string> faults = housing::FindFitFaults(room);
        for (const std::string& fault : faults) fmt::print("{}\n", fault);
        fmt::print("{} fit faults\n", faults.size());
        return faults.empty() ? 0 : 1;
    } catch (const engine::DataError& error) {
        fmt::print("{}\n", error.what());
        return 2;
    }
}
