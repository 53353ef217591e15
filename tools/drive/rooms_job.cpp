/*
 * Draws every theme in five looks, sharing the themes among as many threads as the machine has
 * cores. The threads meet only in two atomic counters, one handing out the next theme and one
 * adding up the written pictures. Success is judged by the count of logged errors, not by the
 * number of pictures.
 */
#include "drive/rooms_job.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "global/app_tables.h"
#include "housing/art/design/room_views.h"
#include "housing/art/room_catalogue.h"

namespace drive {
namespace {

using engine::TimeOfDay;

constexpr int themeCount = QF::Global::DEFINE::MAX_THEME;
constexpr float pixelsPerUnit = 78;

struct Look {
    std::string_view name;
    int variant;
    TimeOfDay time = TimeOfDay::Day;
};

constexpr Look looks[] = {{"base", 0}, {"A", 1}, {"B", 2}, {"C", 3}, {"night", 3, TimeOfDay::Night}};

// How many it wrote.
int WriteTheme(int theme, const std::filesystem::path& folder) {
    int written = 0;
    for (const auto& [name, variant, time] : looks) {
        const engine::Picture picture =
            housing::RenderRoomOnSky(housing::DesignOf(theme), housing::AllOf(variant), time, pixelsPerUnit);
        written += engine::ReplaceFile(folder / fmt::format("{:02}-{}.png", theme, name), engine::EncodePng(picture));
    }
    fmt::print(stderr, "Room {:02} is drawn\n", theme);
    return written;
}

} // namespace

bool WriteRoomPictures(const std::filesystem::path& folder) {
    std::atomic<int> next = 0, written = 0;
    // The standard lets hardware_concurrency answer 0 when it cannot tell, and then one thread
    // still does the work.
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            // The atomic next++ gives each theme to one thread only, and a thread that finishes
            // early simply takes another.
            for (int theme = next++; theme < themeCount; theme = next++) written += WriteTheme(theme, folder);
        });
    }
    // Destroying a jthread joins it, so both counts below are final.
    threads.clear();
    const int errors = engine::LoggedErrorCount();
    fmt::print("{{\"rooms\":{},\"pictures\":{},\"errors\":{}}}\n", themeCount, written.load(), errors);
    return errors == 0;
}

} // namespace drive
