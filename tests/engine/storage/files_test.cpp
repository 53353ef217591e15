#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, WritesNothingThroughWhatIsPlantedAtTheDraft) {
    const TempFolder folder;
    const fs::path file = folder.path / "settings.json", draft = folder.path / "settings.json.new";
    const fs::path other = folder.path / "other";
    const std::function<void()> plants[] = {
        [&] { fs::create_symlink(other, draft); },
        [&] { fs::create_hard_link(other, draft); },
        [&] { fs::create_symlink(folder.path / "missing", draft); },
    };
    for (const auto& plant : plants) {
        ReplaceFile(other, "keep");
        plant();
        EXPECT_TRUE(ReplaceFile(file, "new"));
        EXPECT_EQ(ReadFile(file), "new");
        EXPECT_EQ(ReadFile(other), "keep");
        EXPECT_FALSE(fs::exists(folder.path / "missing"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    }
}

} // namespace
} // namespace engine
