/*
 * Puts sound saves into awkward places and states, starts a SaveFile on them, and checks that play
 * is read, written or refused without loss. Values go through Saves(), which is not told of a
 * SaveFile, so the tests keep one open while they save or load. Commit then writes to disk, and a
 * later SaveFile shows what really got there. Blocks close one SaveFile before the next opens the
 * same save, since a second is refused with FolderInUse. Trouble shows in two ways: the
 * constructor throws SaveUnreachable, or Commit fails, Fault gives the cause and a later frame
 * tries again.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/storage/database.h"
#include "engine/storage/save_file.h"
#include "support/save_frames.h"
#include "support/sql.h"
#include "support/temp_folder.h"

// Saves that are sound but not where or as the usual way would open them: they are read as they are, or, when they
// cannot be, left exactly as found.
namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Needs an open SaveFile. key299 is the last of the numbered keys, and name has bytes beyond
// ASCII, which a save kept as UTF-16 must convert both ways.
void Fill(int coins) {
    for (int key = 0; key < 300; ++key) Saves().Save(fmt::format("key{}", key), key);
    Saves().Save("coins", coins);
    Saves().Save("name", std::string("Hazel \xe2\x98\x85"));
}

// A save of the folder that holds what Fill saves.
void MakeSave(const fs::path& folder, int coins) {
    SaveFile save(folder);
    Fill(coins);
    ASSERT_TRUE(save.Commit());
}

// Whether a start finds what Fill saved, and can write to it.
void ExpectReadAndWritten(const fs::path& folder, int coins) {
    {
        SaveFile save(folder);
        EXPECT_FALSE(save.WasDamaged());
        EXPECT_EQ(Saves().Load<int>("key299"), 299);
        EXPECT_EQ(Saves().Load<std::string>("name"), "Hazel \xe2\x98\x85");
        EXPECT_EQ(Saves().Load<int>("coins"), coins);
        Saves().Save("coins", coins + 1);
        EXPECT_TRUE(save.Commit());
    }
    const SaveFile save(folder);
    EXPECT_EQ(Saves().Load<int>("coins"), coins + 1);
    for (const std::string& name : Listing(folder)) EXPECT_EQ(name.find("damaged"), name.npos) << name;
}

TEST(SoundSaves, AreReadAndWrittenWhereverAndHoweverTheyAreStored) {
    // Adds names of 200 bytes until the path has at least the given length: a top of 20 bytes
    // grows to 221, 422 and 623 when 600 are asked for. The folders are only named here, so the
    // SaveFile has to create them.
    const auto nested = [](const fs::path& top, int bytes) {
        fs::path folder = top;
        while (folder.string().size() < static_cast<std::size_t>(bytes)) folder /= std::string(200, 'n');
        return folder;
    };
    const struct {
        const char* what;
        std::function<fs::path(const fs::path&)> make;
    } cases[] = {
        {"a folder of 600 bytes", [&](const fs::path& top) { return nested(top, 600); }},
        {"a folder of 3,900 bytes", [&](const fs::path& top) { return nested(top, 3900); }},
        {"text kept as UTF-16",
         [](const fs::path& top) {
             { const SaveFile save(top); }
             fs::remove(top / SaveFile::fileName);
             RunSql(top / SaveFile::fileName,
                    "PRAGMA encoding = 'UTF-16le'; CREATE TABLE entries (store INTEGER, key TEXT, value,"
                    " PRIMARY KEY (store, key)) WITHOUT ROWID; PRAGMA journal_mode = WAL;");
             return top;
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const TempFolder top;
        const fs::path folder = make(top.path);
        {
            SaveFile save(folder);
            Fill(40);
            EXPECT_TRUE(save.Commit());
            EXPECT_FALSE(save.IsFailing());
        }
        ExpectReadAndWritten(folder, 40);
    }
}

// Not a file at all: never set aside as damaged, never written over.
TEST(SoundSaves, ThatCannotBeOpenedAreLeftAsFoundAndTheCauseIsNamed) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> block;
        SaveUnreachable::Cause cause;
    } cases[] = {
        {"a pipe at the save's name",
         [](const fs::path& file) {
             // Opening a pipe for reading waits until somebody opens it for writing, so a start
             // that does so without looking at the kind of file first could hang here.
             fs::remove(file);
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         },
         SaveUnreachable::Cause::NotAFile},
        {"a folder at the save's name",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         SaveUnreachable::Cause::NotAFile},
    };
    for (const auto& [what, block, cause] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        const fs::path file = folder.path / SaveFile::fileName;
        MakeSave(folder.path, 7);
        block(file);
        // Taken once the block is in place, so that anything the refused start sets aside shows as
        // an extra name.
        const std::vector<std::string> before = Listing(folder.path);
        const auto found = ReadFile(file);
        try {
            const SaveFile save(folder.path);
            ADD_FAILURE() << "the save was opened";
        } catch (const SaveUnreachable& refusal) {
            EXPECT_EQ(refusal.cause, cause);
            EXPECT_EQ(refusal.path, file);
        }
        EXPECT_EQ(Listing(folder.path), before);
        EXPECT_TRUE(ReadFile(file) == found);
    }
}

// A sound file that the system will not open, here for want of descriptors, is not a damaged one.
TEST(SoundSaves, ThatTheSystemWillNotOpenAreNotTakenForDamaged) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' checks of memory take a descriptor of their own";
#endif
    const TempFolder folder;
    MakeSave(folder.path, 8);
    { const SaveFile read(folder.path); } // As a start leaves it.
    const std::vector<std::string> before = Listing(folder.path);
    // However many descriptors the start needs, and the test runner holds: with fewer and fewer to spare, a start
    // either reads the save whole or refuses it, until there are too few for it to begin at all.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, so a
    // lower one would last for the tests that follow.
    const rlimit few{256, limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &few);
    std::vector<int> taken;
    for (int number; (number = open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(number);
    int refusals = 0;
    // Each pass ends by closing one taken descriptor, so spare is the number that are free: 0 in
    // the first pass and 11 in the last. At least 12 must have been taken.
    for (int spare = 0; spare < 12; ++spare, close(taken.back()), taken.pop_back()) {
        try {
            const SaveFile save(folder.path);
            EXPECT_EQ(Saves().Load<int>("coins"), 8) << spare << " to spare";
        } catch (const SaveUnreachable& refusal) {
            EXPECT_EQ(refusal.cause, SaveUnreachable::Cause::Unreadable);
            ++refusals;
        } catch (const std::exception&) {
            // Too few to open the folder itself: nothing was looked at.
        }
    }
    // The descriptors and the limit are given back before the checks, because Listing needs a
    // descriptor to read the folder.
    for (const int number : taken) close(number);
    setrlimit(RLIMIT_NOFILE, &limit);
    // Without a single refusal the shortage never reached the opening of the save, and the test
    // would have shown nothing.
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(Listing(folder.path), before);
    const SaveFile save(folder.path);
    EXPECT_EQ(Saves().Load<int>("coins"), 8);
}

TEST(SoundSaves, ASaveThatAnotherProgramHoldsIsSaidToBeInUseUntilItLetsGo) {
    const TempFolder folder;
    const fs::path file = folder.path / SaveFile::fileName;
    MakeSave(folder.path, 5);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // In WAL mode this keeps other writers out but lets readers in, so the start below can load 5
    // while its Commit fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SaveFile save(folder.path);
        EXPECT_EQ(Saves().Load<int>("coins"), 5);
        Saves().Save("coins", 6);
        EXPECT_FALSE(save.Commit());
        EXPECT_EQ(save.Fault(), SaveFault::InUse);
        // Closing rolls the open transaction back and frees the lock. coins is not saved again
        // after this, so the retry has to write the 6 left over from the failed Commit.
        sqlite3_close(other);
        EndFramesUntilRetried(save);
        EXPECT_FALSE(save.IsFailing());
    }
    const SaveFile save(folder.path);
    EXPECT_EQ(Saves().Load<int>("coins"), 6);
}

TEST(SoundSaves, APipeAtTheJournalsNameIsLeftAloneAndSaidToBeInTheWay) {
    const TempFolder folder;
    MakeSave(folder.path, 9);
    const fs::path journal = folder.path / "save.db-wal";
    ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
    {
        SaveFile save(folder.path);
        EXPECT_EQ(Saves().Load<int>("coins"), 9);
        Saves().Save("coins", 10);
        EXPECT_FALSE(save.Commit());
        EXPECT_EQ(save.Fault(), SaveFault::NotAFile);
        EXPECT_EQ(save.FaultPath(), journal);
        // lstat looks at the name without opening it, and so can tell that the pipe still stands
        // there and no real journal has taken its place.
        struct stat info {};
        ASSERT_EQ(lstat(journal.c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));

        fs::remove(journal); // Once it is out of the way, play is saved again.
        EndFramesUntilRetried(save);
        EXPECT_FALSE(save.IsFailing());
    }
    const SaveFile save(folder.path);
    EXPECT_EQ(Saves().Load<int>("coins"), 10);
}

TEST(SoundSaves, ASaveReachedFromASecondFolderIsStillOneGame) {
    const struct {
        const char* what;
        void (*link)(const fs::path& target, const fs::path& name);
    } cases[] = {
        {"a hard link", [](const fs::path& target, const fs::path& name) { fs::create_hard_link(target, name); }},
        {"a symbolic link", [](const fs::path& target, const fs::path& name) { fs::create_symlink(target, name); }},
    };
    for (const auto& [what, link] : cases) {
        SCOPED_TRACE(what);
        const TempFolder first, second;
        MakeSave(first.path, 3);
        link(first.path / SaveFile::fileName, second.path / SaveFile::fileName);
        {
            SaveFile playing(first.path);
            // The folders differ but the file is the same, so the check must go by the file and
            // not by its path. The refused start must not disturb the one that is playing either,
            // whose Commit follows.
            EXPECT_THROW(SaveFile{second.path}, FolderInUse);
            Saves().Save("coins", 4);
            EXPECT_TRUE(playing.Commit());
        }
        SaveFile save(second.path);
        // Through the hard link 4 is found only if the save was written in place. A new file
        // renamed over the first name would leave the second at 3.
        EXPECT_EQ(Saves().Load<int>("coins"), 4);
    }
}

// A sync tool or a restored backup puts another save at the name while the game runs.
TEST(SoundSaves, ASaveReplacedWhilePlayingIsKeptAndThePlayGoesOnBesideIt) {
    const struct {
        const char* what;
        bool bringsJournal;
        bool removesOurs;
    } cases[] = {
        {"the file alone", false, false},
        {"the file with a journal of its own", true, false},
        {"the file, and this run's journal removed", false, true},
    };
    for (const auto& [what, bringsJournal, removesOurs] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder, elsewhere;
        {
            SaveFile other(elsewhere.path);
            Saves().Save("coins", 99);
            Saves().Save("theirs", 1);
            other.Commit();
            if (bringsJournal) {
                Saves().Save("coins", 98);
                other.Commit();
                // SQLite takes the journal into the file and deletes it when the last connection
                // closes. It is therefore copied away while the save is open, and put back under
                // its own name afterwards.
                fs::copy_file(elsewhere.path / "save.db-wal", elsewhere.path / "brought-wal");
            }
        }
        if (bringsJournal) fs::rename(elsewhere.path / "brought-wal", elsewhere.path / "save.db-wal");
        const fs::path file = folder.path / SaveFile::fileName;
        {
            SaveFile save(folder.path);
            Fill(1);
            ASSERT_TRUE(save.Commit());
            Saves().Save("coins", 2);
            ASSERT_TRUE(save.Commit());

            // On POSIX systems a rename moves only the name. A file this run holds open lives on
            // without one, so the next Commit has to notice that the name now leads to another
            // save.
            fs::rename(elsewhere.path / SaveFile::fileName, file);
            if (bringsJournal) fs::rename(elsewhere.path / "save.db-wal", folder.path / "save.db-wal");
            if (removesOurs) fs::remove(folder.path / "save.db-wal");
            Saves().Save("coins", 3);
            ASSERT_TRUE(save.Commit());
            ASSERT_TRUE(save.SetAsideIncoming());
            EXPECT_EQ(save.SetAsideIncoming()->filename(), "save.db.incoming-1");
        }
        // Nothing of this run's is kept with what came.
        EXPECT_EQ(fs::exists(folder.path / "save.db.incoming-1-wal"), bringsJournal);
        const TempFolder brought;
        fs::copy_file(folder.path / "save.db.incoming-1", brought.path / SaveFile::fileName);
        if (bringsJournal) fs::copy_file(folder.path / "save.db.incoming-1-wal", brought.path / "save.db-wal");
        {
            const SaveFile save(brought.path);
            EXPECT_EQ(std::tuple(Saves().Load<int>("coins"), Saves().Load<int>("theirs")),
                      std::tuple(bringsJournal ? 98 : 99, 1));
        }
        // key299 was committed before the swap and is not saved again, so finding it shows that
        // the whole of the play is written back, not just what changed since.
        const SaveFile save(folder.path);
        EXPECT_EQ(std::tuple(Saves().Load<int>("coins"), Saves().Load<int>("key299"), Saves().KeyExists("theirs")),
                  std::tuple(3, 299, false));
    }
}

// A transaction of a rollback-journal file, cut short by a kill once it has spilled into the file, so that its
// journal is hot.
void LeaveHotJournal(const fs::path& file, const std::string& change) {
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // A save in WAL mode has to be switched to a rollback journal first. The tiny cache makes
        // SQLite write changed pages into the file before any commit, and before that it must
        // store the old pages in the journal.
        const std::string sql = "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN; " + change;
        // _exit runs no destructors and no exit handlers, so the transaction is neither committed
        // nor rolled back and its journal stays behind.
        _exit(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(file.string() + "-journal"));
}

TEST(RollbackJournals, OneBesideTheSaveIsAnotherFilesAndIsKeptWithTheCopyAsFound) {
    const TempFolder folder, other;
    MakeSave(folder.path, 12);
    RunSql(other.path / "other.db",
           "PRAGMA journal_mode = DELETE; CREATE TABLE rows (n); INSERT INTO rows VALUES (1);");
    LeaveHotJournal(other.path / "other.db",
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 5000) "
                    "INSERT INTO rows SELECT i FROM n;");
    const std::string journal = ReadFile(other.path / "other.db-journal").value();
    // By its name SQLite could take this journal for the save's own and roll it back, which would
    // put pages of other.db into the save.
    ASSERT_TRUE(ReplaceFile(folder.path / "save.db-journal", journal));
    {
        SaveFile save(folder.path);
        EXPECT_EQ(Saves().Load<int>("coins"), 12);
        EXPECT_TRUE(save.WasMended());
        ASSERT_TRUE(save.Commit());
        ASSERT_TRUE(save.KeptAsFound());
        EXPECT_TRUE(ReadFile(save.KeptAsFound()->string() + "-journal") == journal);
        EXPECT_FALSE(fs::exists(folder.path / "save.db-journal"));
    }
    const SaveFile save(folder.path);
    EXPECT_EQ(Saves().Load<int>("coins"), 12);
    EXPECT_FALSE(save.WasMended());
}

TEST(RollbackJournals, ASaveThatKeepsOneHasItsOwnRolledBack) {
    const TempFolder folder;
    const fs::path file = folder.path / SaveFile::fileName;
    MakeSave(folder.path, 20);
    LeaveHotJournal(file, "UPDATE entries SET value = -1;");
    const SaveFile save(folder.path);
    // The unfinished update set each value to -1, so 20 and 299 are sure to come back only if the
    // journal is rolled back. Setting it aside as a stray one, as in the test before, could leave
    // -1 in the save.
    EXPECT_EQ(std::tuple(Saves().Load<int>("coins"), Saves().Load<int>("key299")), std::tuple(20, 299));
    EXPECT_FALSE(save.WasMended());
}

} // namespace
} // namespace engine
