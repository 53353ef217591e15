#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/storage/save_file.h"
#include "support/every_key.h"
#include "support/full_disk.h"
#include "support/save_frames.h"
#include "support/temp_folder.h"

// What the save does when something else replaces it, or its folder, or reads it, while the game runs: at no moment
// is there no whole save at the name, and never is the game written on where the player will not find it.
namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int keys = 300;
constexpr int theirs = 7777; // What every key of the save that another program brings holds.

void SaveAll(int value) {
    SaveEveryKey(value, keys);
}

int LoadAll() {
    return LoadEveryKey(keys);
}

int ReadBack(const fs::path& folder) {
    const SaveFile save(folder);
    EXPECT_FALSE(save.WasDamaged());
    return LoadAll();
}

// A save of another program's in a folder of its own, as a backup or a sync tool keeps it.
void MakeTheirs(const fs::path& folder) {
    SaveFile save(folder);
    SaveAll(theirs);
    ASSERT_TRUE(save.Commit());
}

void EndFrames(SaveFile& save, int frames) {
    for (int frame = 0; frame < frames; ++frame) save.EndFrame();
}

TEST(SaveRescue, ASaveReplacedWhileNothingIsWrittenIsNoticedAndTheGameWrittenInItsPlace) {
    const struct {
        const char* when;
        std::function<void(SaveFile&)> notice;
    } ways[] = {
        {"while the game idles", [](SaveFile& save) { EndFrames(save, SaveWriter::framesBetweenLooks + 1); }},
        {"at the last write", [](SaveFile& save) { EXPECT_TRUE(save.Commit()); }},
    };
    for (const auto& [when, notice] : ways) {
        SCOPED_TRACE(when);
        const TempFolder folder, backup;
        MakeTheirs(backup.path);
        {
            SaveFile save(folder.path);
            SaveAll(5);
            ASSERT_TRUE(save.Commit());
            fs::rename(backup.path / SaveFile::fileName, folder.path / SaveFile::fileName);
            notice(save);
            ASSERT_TRUE(save.SetAsideIncoming());
            EXPECT_EQ(save.SetAsideIncoming()->filename(), "save.db.incoming-1");
        }
        EXPECT_EQ(ReadBack(folder.path), 5);
        fs::rename(folder.path / "save.db.incoming-1", backup.path / SaveFile::fileName);
        EXPECT_EQ(ReadBack(backup.path), theirs);
    }
}

// Killed at random moments as it notices a save put in its place: every next start finds this run's game, or at worst
// the one that came, and never a new game.
TEST(SaveRescue, AKillDuringTheRescueLeavesThisRunsGameOrTheOneThatCame) {
    Rng rng(3);
    int ours = 0, cameBack = 0;
    for (int round = 0; round < 40; ++round) {
        const TempFolder folder, backup;
        MakeTheirs(backup.path);
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            SaveFile save(folder.path);
            SaveAll(1);
            if (!save.Commit()) _exit(1);
            fs::rename(backup.path / SaveFile::fileName, folder.path / SaveFile::fileName);
            if (write(channel[1], "r", 1) != 1) _exit(1);
            for (int frame = 2;; ++frame) {
                SaveAll(frame);
                save.EndFrame();
            }
        }
        close(channel[1]);
        char replaced = 0;
        ASSERT_EQ(read(channel[0], &replaced, 1), 1);
        close(channel[0]);
        // The rescue takes some milliseconds, the time of a few syncs of the disk, and longer on a slow machine: the
        // later rounds wait longer, so that kills fall both in it and after it.
        usleep(rng.Range(0, 1000 + round * 5000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const int found = ReadBack(folder.path);
        EXPECT_TRUE(found == theirs || found >= 1) << "round " << round << " found " << found;
        (found == theirs ? cameBack : ours) += 1;
    }
    EXPECT_GT(ours, 0); // The kills fell after the rescue too, not only before it.
}

TEST(SaveRescue, WithoutRoomForThisRunsGameTheSaveThatCameStaysUntouchedUntilThereIsRoom) {
    const TempFolder folder, backup;
    MakeTheirs(backup.path);
    const fs::path file = folder.path / SaveFile::fileName;
    SaveFile save(folder.path);
    SaveAll(5);
    ASSERT_TRUE(save.Commit());
    fs::rename(backup.path / SaveFile::fileName, file);
    const std::string came = ReadFile(file).value();
    {
        const FullDisk full;
        SaveAll(6);
        EXPECT_FALSE(save.Commit());
        EXPECT_EQ(save.Fault(), SaveFault::Replaced);
        EXPECT_TRUE(ReadFile(file) == came);
        EXPECT_FALSE(save.SetAsideIncoming());
    }
    EndFramesUntilRetried(save);
    EXPECT_FALSE(save.IsFailing());
    EXPECT_TRUE(ReadFile(folder.path / "save.db.incoming-1") == came);
}

// A cleaner, a player tidying their folders, a backup put back: the game goes on in the folder at the path.
TEST(SaveRescue, AFolderThatLeftItsPathIsNeverWrittenToAgain) {
    const struct {
        const char* what;
        std::function<void(const fs::path& folder, const fs::path& aside, const fs::path& backup)> change;
        bool bringsASave;
    } cases[] = {
        {"deleted", [](const fs::path& folder, auto&&...) { fs::remove_all(folder); }, false},
        {"deleted and made again",
         [](const fs::path& folder, auto&&...) {
             fs::remove_all(folder);
             fs::create_directory(folder);
         },
         false},
        {"renamed", [](const fs::path& folder, const fs::path& aside, auto&&) { fs::rename(folder, aside); }, false},
        {"swapped for a backup",
         [](const fs::path& folder, const fs::path& aside, const fs::path& backup) {
             fs::rename(folder, aside);
             fs::rename(backup, folder);
         },
         true},
    };
    for (const auto& [what, change, bringsASave] : cases) {
        SCOPED_TRACE(what);
        const TempFolder top;
        const fs::path folder = top.path / "burrowick", aside = top.path / "aside", backup = top.path / "backup";
        MakeTheirs(backup);
        {
            SaveFile save(folder);
            SaveAll(5);
            ASSERT_TRUE(save.Commit());
            change(folder, aside, backup);
            const std::string leftBehind = ReadFile(aside / SaveFile::fileName).value_or("");
            SaveAll(6);
            ASSERT_TRUE(save.Commit());
            EXPECT_THROW(SaveFile{folder}, FolderInUse); // This run holds the folder at the path now.
            EXPECT_TRUE(ReadFile(aside / SaveFile::fileName).value_or("") == leftBehind);
            EXPECT_EQ(save.SetAsideIncoming().has_value(), bringsASave);
        }
        EXPECT_EQ(ReadBack(folder), 6);
        if (bringsASave) {
            fs::remove_all(backup);
            fs::create_directory(backup);
            fs::rename(folder / "save.db.incoming-1", backup / SaveFile::fileName);
            EXPECT_EQ(ReadBack(backup), theirs);
        }
    }
}

TEST(SaveRescue, AnotherCopyOfTheGameOnTheFolderNowAtThePathIsSaidToHoldIt) {
    const TempFolder top;
    const fs::path folder = top.path / "burrowick";
    {
        SaveFile save(folder);
        SaveAll(5);
        ASSERT_TRUE(save.Commit());
        fs::rename(folder, top.path / "aside");
        fs::create_directory(folder);
        {
            const Descriptor otherCopy(folder, O_RDONLY | O_DIRECTORY); // Its lock on the folder, as a copy holds it.
            ASSERT_EQ(flock(otherCopy.number, LOCK_EX), 0);
            SaveAll(6);
            EXPECT_FALSE(save.Commit());
            EXPECT_EQ(save.Fault(), SaveFault::HeldByAnother);
        }
        EndFramesUntilRetried(save);
        EXPECT_FALSE(save.IsFailing());
    }
    EXPECT_EQ(ReadBack(folder), 6);
}

// A backup tool, or a player with sqlite3, reading the save now and then.
TEST(SaveRescue, AProgramReadingTheSaveIsWaitedFor) {
    const TempFolder folder;
    const fs::path file = folder.path / SaveFile::fileName;
    {
        SaveFile save(folder.path);
        SaveAll(1);
        ASSERT_TRUE(save.Commit());
    }
    const pid_t reader = fork();
    if (reader == 0) {
        for (;;) {
            sqlite3* database = nullptr;
            sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_exec(database, "BEGIN; SELECT count(*) FROM entries;", nullptr, nullptr, nullptr);
            usleep(3000);
            sqlite3_close(database);
            usleep(500);
        }
    }
    for (int start = 2; start < 30; ++start) {
        SaveFile save(folder.path);
        EXPECT_EQ(LoadAll(), start - 1);
        SaveAll(start);
        EXPECT_TRUE(save.Commit()) << "start " << start;
    }
    kill(reader, SIGKILL);
    waitpid(reader, nullptr, 0);
}

// What another program's lock on the save may be is said so, not taken for this game in another window.
TEST(SaveRescue, ALockOnTheSaveItselfIsToldAsAnotherProgramsOrAnotherCopys) {
    const TempFolder folder;
    {
        SaveFile save(folder.path);
        SaveAll(1);
        ASSERT_TRUE(save.Commit());
    }
    const Descriptor held(folder.path / SaveFile::fileName, O_RDONLY);
    ASSERT_EQ(flock(held.number, LOCK_EX), 0);
    try {
        const SaveFile save(folder.path);
        ADD_FAILURE() << "the save was opened";
    } catch (const FolderInUse& refusal) {
        EXPECT_EQ(refusal.holder, FolderInUse::Holder::Save);
        EXPECT_EQ(std::string(refusal.what()).find("already running"), std::string::npos) << refusal.what();
    }
}

// Cut short between putting the whole game in place and clearing what came from beside it.
TEST(SaveRescue, AJournalKeptWithACopyIsNotTakenIntoTheSaveThatTookItsPlace) {
    const TempFolder folder, backup;
    {
        SaveFile theirsWithJournal(backup.path);
        SaveAll(theirs);
        ASSERT_TRUE(theirsWithJournal.Commit());
        SaveAll(theirs + 1); // Left in the WAL, as by a kill.
        ASSERT_TRUE(theirsWithJournal.Commit());
        fs::copy(backup.path, folder.path, fs::copy_options::recursive);
        fs::rename(folder.path / "save.db", folder.path / "save.db.incoming-1");
        fs::rename(folder.path / "save.db-wal", folder.path / "save.db.incoming-1-wal");
        fs::create_hard_link(folder.path / "save.db.incoming-1-wal", folder.path / "save.db-wal");
    }
    {
        const TempFolder ours;
        SaveFile save(ours.path);
        SaveAll(5);
        ASSERT_TRUE(save.Commit());
        fs::copy_file(ours.path / SaveFile::fileName, folder.path / SaveFile::fileName);
    }
    EXPECT_EQ(ReadBack(folder.path), 5);
    EXPECT_NE(IdentityOf(folder.path / "save.db-wal"), IdentityOf(folder.path / "save.db.incoming-1-wal"));
    fs::remove_all(backup.path / "save.db-wal");
    fs::rename(folder.path / "save.db.incoming-1", backup.path / SaveFile::fileName);
    fs::rename(folder.path / "save.db.incoming-1-wal", backup.path / "save.db-wal");
    EXPECT_EQ(ReadBack(backup.path), theirs + 1);
}

// A save removed while the game runs is written again, whole, at the next look.
TEST(SaveRescue, ASaveRemovedWhileTheGameRunsIsWrittenAgainWhole) {
    const TempFolder folder;
    {
        SaveFile save(folder.path);
        SaveAll(5);
        ASSERT_TRUE(save.Commit());
        fs::remove(folder.path / SaveFile::fileName);
        EndFrames(save, SaveWriter::framesBetweenLooks + 1);
        EXPECT_FALSE(save.SetAsideIncoming());
    }
    EXPECT_EQ(ReadBack(folder.path), 5);
}

TEST(SaveRescue, TheLogNamesTheFoldersRealPath) {
    const TempFolder folder;
    ASSERT_TRUE(ReplaceFile(folder.path / SaveFile::fileName, "garbage"));
    ClearLog();
    {
        SaveFile save(folder.path);
        SaveAll(1);
        ASSERT_TRUE(save.Commit());
    }
    std::string log;
    for (const LogLine& line : RecentLog()) log += line.text + "\n";
    EXPECT_NE(log.find((folder.path / "save.db.damaged-1").string()), std::string::npos) << log;
    EXPECT_EQ(log.find("/proc/self/fd"), std::string::npos) << log;
}

} // namespace
} // namespace engine
