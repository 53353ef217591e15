#include "engine/storage/files.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <functional>

#include "engine/assets/assets.h"
#include "support/temp_folder.h"

namespace {

// Runs once, right after the next removal of a file, as a rival process might in that moment.
std::function<void()> afterNextRemoval;

} // namespace

// The standard library removes files through the C library's remove(), which this program stands in front of.
extern "C" int remove(const char* path) noexcept {
    static const auto removeFile = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "remove"));
    const int result = removeFile(path);
    if (afterNextRemoval) std::exchange(afterNextRemoval, {})();
    return result;
}

namespace engine {
namespace {

namespace fs = std::filesystem;

// Something planted at the draft's name before the call is cleared away as a stale draft. A link planted once that is
// done, before the draft is made, makes the write fail. Either way nothing is written through it.
TEST(ReplaceFile, WritesNothingThroughWhatIsPlantedAtTheDraft) {
    const TempFolder folder;
    const fs::path file = folder.path / "settings.json", draft = folder.path / "settings.json.new";
    const fs::path other = folder.path / "other";
    const std::function<void()> symbolic = [&] { fs::create_symlink(other, draft); },
                                hard = [&] { fs::create_hard_link(other, draft); },
                                dangling = [&] { fs::create_symlink(folder.path / "missing", draft); };
    const struct {
        std::function<void()> plant;
        bool onceCleared;
    } cases[] = {{symbolic, false}, {hard, false}, {dangling, false}, {symbolic, true}, {hard, true}};
    for (const auto& [plant, onceCleared] : cases) {
        ReplaceFile(other, "keep");
        ReplaceFile(file, "old");
        if (onceCleared) {
            afterNextRemoval = plant;
        } else {
            plant();
        }
        EXPECT_EQ(ReplaceFile(file, "new"), !onceCleared);
        EXPECT_FALSE(afterNextRemoval) << "the link was planted";
        EXPECT_EQ(ReadFile(file), onceCleared ? "old" : "new");
        EXPECT_EQ(ReadFile(other), "keep");
        EXPECT_FALSE(fs::exists(folder.path / "missing"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    }
}

} // namespace
} // namespace engine
