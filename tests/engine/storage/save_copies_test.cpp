#include "engine/storage/save_copies.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

// The copies that a save keeps of itself as it was found: never the same one twice, never without end, and never
// a reason to stop saving play.
namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> CopiesIn(const fs::path& folder, std::string_view kind) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(kind) != name.npos) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

TEST(SaveCopies, TheSameSaveIsKeptOnceAndOnlyTheFirstAndTheNewestStand) {
    const TempFolder folder;
    const fs::path file = folder.path / SaveFile::fileName;
    const SaveCopies copies(file, "before-mending");
    EXPECT_EQ(copies.Keep("first", {"-wal", "its journal"})->filename(), "save.db.before-mending-1");
    EXPECT_EQ(copies.Keep("first", {"-wal", "its journal"})->filename(), "save.db.before-mending-1");
    EXPECT_EQ(copies.Keep("first")->filename(), "save.db.before-mending-2"); // Without the journal it is another.
    for (const char* bytes : {"third", "fourth", "fifth"}) ASSERT_TRUE(copies.Keep(bytes));
    EXPECT_EQ(CopiesIn(folder.path, "before-mending"),
              (std::vector<std::string>{"save.db.before-mending-1", "save.db.before-mending-1-wal",
                                        "save.db.before-mending-4", "save.db.before-mending-5"}));
    EXPECT_EQ(ReadFile(folder.path / "save.db.before-mending-1-wal"), "its journal");
    EXPECT_EQ(ReadFile(folder.path / "save.db.before-mending-5"), "fifth");
}

TEST(SaveCopies, ASaveDamagedAtEveryStartLeavesAFewCopiesAndNoneTwice) {
    const TempFolder folder;
    const fs::path file = folder.path / SaveFile::fileName;
    // A leftover journal of an earlier copy, which a new copy of the same number would take for its own.
    ASSERT_TRUE(ReplaceFile(folder.path / "save.db.damaged-1-wal", "an earlier one's"));
    for (const char* bytes : {"garbage", "garbage", "more garbage", "other garbage", "last garbage"}) {
        ASSERT_TRUE(ReplaceFile(file, bytes));
        const SaveFile save(folder.path);
        EXPECT_TRUE(save.WasDamaged());
    }
    EXPECT_EQ(CopiesIn(folder.path, "damaged"), (std::vector<std::string>{"save.db.damaged-1-wal", "save.db.damaged-2",
                                                                          "save.db.damaged-4", "save.db.damaged-5"}));
    EXPECT_EQ(ReadFile(folder.path / "save.db.damaged-2"), "garbage");
    EXPECT_EQ(ReadFile(folder.path / "save.db.damaged-1-wal"), "an earlier one's");
    EXPECT_EQ(ReadFile(folder.path / "save.db.damaged-5"), "last garbage");
}

// A save whose mending can never be written, as one from a newer version: one copy, however often it starts.
TEST(SaveCopies, MendingThatCannotBeWrittenMakesNoCopyAtTheNextStart) {
    const TempFolder folder;
    const fs::path file = folder.path / SaveFile::fileName;
    {
        SaveFile save(folder.path);
        Saves().Save("coins", std::string("lots"));
        ASSERT_TRUE(save.Commit());
    }
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database,
                 "CREATE TABLE newer (store INTEGER, key TEXT, value, since INTEGER NOT NULL,"
                 " PRIMARY KEY (store, key)) WITHOUT ROWID; INSERT INTO newer SELECT store, key, value, 1 FROM entries;"
                 " DROP TABLE entries; ALTER TABLE newer RENAME TO entries;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    for (int start = 0; start < 4; ++start) {
        SaveFile save(folder.path);
        EXPECT_EQ(Saves().Load("coins", 1000), 1000);
        EXPECT_FALSE(save.Commit());
        EXPECT_EQ(save.Fault(), SaveFault::NewerSave);
    }
    EXPECT_EQ(CopiesIn(folder.path, "before-mending"), std::vector<std::string>{"save.db.before-mending-1"});
}

TEST(SaveCopies, WithoutRoomForTheCopyPlayIsSavedAndNothingMended) {
    const TempFolder folder;
    {
        SaveFile save(folder.path);
        Saves().Save("coins", std::string("lots"));
        Saves().Save("album", std::string(400'000, 'p')); // Too big to copy, while a frame of play still fits.
        ASSERT_TRUE(save.Commit());
    }
    {
        const FullDisk full({}, 200'000);
        SaveFile save(folder.path);
        EXPECT_EQ(Saves().Load("coins", 1000), 1000);
        Saves().Save("stars", 5);
        EXPECT_TRUE(save.Commit());
        EXPECT_EQ(save.Fault(), SaveFault::NoRoomToMend);
        EXPECT_FALSE(save.KeptAsFound());
        EXPECT_TRUE(CopiesIn(folder.path, "before-mending").empty());
    }
    {
        SaveFile save(folder.path);
        EXPECT_EQ(Saves().Load<int>("stars"), 5);
        EXPECT_EQ(Saves().Load<std::string>("coins"), "lots"); // As found, for the copy that must come first.
        EXPECT_EQ(Saves().Load("coins", 1000), 1000);
        EXPECT_TRUE(save.Commit());
        EXPECT_EQ(save.Fault(), SaveFault::None);
        EXPECT_TRUE(save.KeptAsFound());
    }
    const SaveFile save(folder.path);
    EXPECT_EQ(std::tuple(Saves().Load("coins", 0), Saves().Load("stars", 0)), std::tuple(1000, 5));
    EXPECT_FALSE(save.WasMended());
}

// The frames of a run killed before they were taken into the file are part of the save as found, and of its copy.
TEST(SaveCopies, TheCopyAsFoundKeepsTheJournalOfAKilledRun) {
    const TempFolder folder, copied;
    const pid_t child = fork();
    if (child == 0) {
        SaveFile save(folder.path);
        Saves().Save("stars", 5);
        if (!save.Commit()) _exit(1);
        Saves().Save("coins", std::string("lots"));
        _exit(save.Commit() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string journal = ReadFile(folder.path / "save.db-wal").value_or("");
    ASSERT_FALSE(journal.empty());
    {
        SaveFile save(folder.path);
        EXPECT_EQ(Saves().Load("coins", 1000), 1000);
        ASSERT_TRUE(save.Commit());
        ASSERT_TRUE(save.KeptAsFound());
        EXPECT_TRUE(ReadFile(save.KeptAsFound()->string() + "-wal") == journal);
        fs::copy_file(*save.KeptAsFound(), copied.path / SaveFile::fileName);
        fs::copy_file(save.KeptAsFound()->string() + "-wal", copied.path / "save.db-wal");
    }
    const SaveFile save(copied.path);
    EXPECT_EQ(std::tuple(Saves().Load<std::string>("coins"), Saves().Load<int>("stars")), std::tuple("lots", 5));
}

} // namespace
} // namespace engine
