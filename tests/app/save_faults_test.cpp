/*
 * Starts the game on saves in unusual states and checks what the player is told and what is left
 * on disk. A typical test makes a save in a temporary folder, alters it by SQL, ownership, a lock
 * or a rename, and then runs the game on it. Where play can go on, a Driver looks for the notice,
 * and a second start or a look at the file shows what was kept. Where the start is refused,
 * SaysWhyAndQuits reads the window of a Launch. The balance and room counts in GLOBAL are shared
 * by the whole process and are loaded by a start. The "finished" stage holds 3000 coins and 28
 * open rooms.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/launch.h"
#include "drive/driver.h"
#include "drive/save_stages.h"
#include "drive/screen_reading.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "framework/save/save_notices.h"
#include "global/housing_state.h"
#include "support/sql.h"
#include "support/temp_folder.h"

// Saves that are not damaged, yet not as this version writes them: from a newer version, left to another user, with
// the journal of another file beside them, or in a folder that cannot be made.
namespace {

namespace fs = std::filesystem;
using drive::Driver;
using testing::HasSubstr;

std::string Read(const fs::path& file) {
    // A file that cannot be read gives the same empty string as an empty one, so a test that needs
    // contents has to check for them.
    return engine::ReadFile(file).value_or("");
}

TEST(SaveFaults, ASaveFromANewerVersionIsReadAndWrittenAndKeepsWhatItAdded) {
    const TempFolder data;
    drive::MakeSaveOfStage({}, data.path, "finished");
    const fs::path file = data.path / "save.db";
    // The new column has a default of 7. The coins get 3 instead, to tell a row updated in place
    // from one written anew, and iLanterns is a key that only the newer version has.
    RunSql(file,
           "ALTER TABLE entries ADD COLUMN since INTEGER DEFAULT 7;"
           "UPDATE entries SET since = 3 WHERE key = 'lCoin';"
           "INSERT INTO entries VALUES (0, 'iLanterns', 12, 9);");

    {
        Driver driver({.host = {.dataFolder = data.path}});
        EXPECT_EQ(GLOBAL::lCoin, 3000);
        GLOBAL::lCoin += 250;
        DataMgr::Inst->SaveBalance();
        DataMgr::Inst->SaveDailyBonusIndex(); // A key that the file lacks.
        driver.Wait(1);
        EXPECT_FALSE(driver.App().save.IsFailing());
    }
    {
        // The first driver has ended with its block, so this start takes the balance from the
        // file.
        const Driver driver({.host = {.dataFolder = data.path}});
        EXPECT_EQ(GLOBAL::lCoin, 3250);
    }
    // Sorted by key, iLanterns comes first with its 12 and 9 untouched. The coins are 3000 + 250 =
    // 3250 and still carry their 3; had the row been deleted and inserted again, it would read 7.
    EXPECT_EQ(Query(file, "SELECT value, since FROM entries WHERE key IN ('lCoin', 'iLanterns') ORDER BY key"),
              "12|9|3250|3|");
    // This row is inserted by the game, which names no value for the added column, so it takes the
    // default.
    EXPECT_EQ(Query(file, "SELECT since FROM entries WHERE key = 'DailyBonusIndex'"), "7|");
}

TEST(SaveFaults, ASaveThatCannotBeWrittenSaysWhyAndIsKeptAsFound) {
    const TempFolder data;
    drive::MakeSaveOfStage({}, data.path, "finished");
    const fs::path file = data.path / "save.db";
    // A newer version whose every row must have a value of its own in a new column.
    RunSql(file,
           "CREATE TABLE newer (store INTEGER, key TEXT, value, since INTEGER NOT NULL, PRIMARY KEY (store, key))"
           " WITHOUT ROWID; INSERT INTO newer SELECT store, key, value, 1 FROM entries; DROP TABLE entries;"
           "ALTER TABLE newer RENAME TO entries; VACUUM;");
    // Taken after the SQL has changed the file, so that the comparison at the end covers only what
    // the game does.
    const std::string found = Read(file);

    {
        Driver driver({.host = {.dataFolder = data.path}});
        EXPECT_EQ(GLOBAL::lCoin, 3000);
        // This key is not in the file, so saving it takes an insert. The new column is NOT NULL
        // and has no default, so SQLite turns the insert down, while reading the old rows still
        // works.
        DataMgr::Inst->SaveDailyBonusIndex();
        driver.Wait(1);
        EXPECT_TRUE(driver.App().save.IsFailing());
        EXPECT_TRUE(driver.Shows(engine::Localize("Save_NewerFailing")));
        EXPECT_FALSE(driver.Shows(engine::Localize("Save_Failing")));
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole databases.
    EXPECT_TRUE(Read(file) == found);
}

// Runs the check as an ordinary user, since root may read and write everything; nothing when there is none.
template <typename Check>
bool AsOrdinaryUser(const Check& check) {
    // The check runs in a forked child, since a process that has given up root cannot take it
    // back. Only the exit status returns to the test: 0 when the check holds, 1 when it does not,
    // 2 when the user could not be changed. Expectations that fail in the child are not counted in
    // the parent, so the check must give its verdict as its return value. The function returns
    // true whenever the child was run, even if the check failed, which is reported here.
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return false;
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(2);
        // _exit ends the child at once, so it neither runs the exit handlers it shares with the
        // parent nor goes on with the remaining tests.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check as an ordinary user failed";
    return true;
}

// Whether the window of a start that cannot go on shows all those words, whole, and quits, failing, once its OK is
// pressed.
bool SaysWhyAndQuits(app::Launch& launch, const std::vector<std::string>& words) {
    engine::World& world = launch.World();
    for (int frame = 0; frame < 60; ++frame) world.Step();
    const std::vector<drive::SeenText> texts = drive::VisibleTexts();
    for (const std::string& sentence : words) {
        // The localized sentence may hold marks for line breaks that the text on the screen lacks,
        // so they are taken out before comparing. A text that is cut off, splits a word or lacks a
        // glyph does not count as shown.
        const bool shown = std::ranges::any_of(texts, [&](const drive::SeenText& seen) {
            return seen.text == engine::WithoutBreakMarks(sentence) && !seen.clipped && seen.splitWords == 0 &&
                   seen.missingGlyphs == 0;
        });
        // The comma operator records the failure with its sentence and then makes the function
        // return false.
        if (!shown) return ADD_FAILURE() << "not shown whole: " << sentence, false;
    }
    const auto ok = drive::ReachableButtons("TouchQuit");
    if (ok.empty()) return false;
    // Down and up go into separate frames, so that the button sees a press and then its release.
    world.GetInput().QueueDown(0, ok.back().point);
    world.Step();
    world.GetInput().QueueUp(0);
    world.Step();
    return world.quitRequested && launch.Status() != 0;
}

TEST(SaveFaults, ASecondCopyOfTheGameSaysSoInTheWindow) {
    const TempFolder data;
    // Holds the folder for the whole loop, so each launch below meets a save that is already
    // taken.
    const engine::SaveFile otherCopy(data.path);
    for (const std::string_view language : engine::languages) {
        // Localize is not told a language, so the launch has to be made before the expected words
        // are looked up.
        app::Launch launch({.host = {.dataFolder = data.path, .language = std::string(language)}});
        EXPECT_TRUE(
            SaysWhyAndQuits(launch, {engine::Localize("AlreadyRunning_Title"), engine::Localize("AlreadyRunning")}))
            << language;
    }
}

// The window's title is true of why the save cannot be opened, a lock only where another program holds it locked, and
// stands whole at the ribbon's full size in every language.
TEST(SaveFaults, TheTitleOfARefusalIsTrueOfItsCause) {
    using enum engine::SaveUnreachable::Cause;
    // A refusal is given as path, owner and cause. Only InUse may speak of a save that is held;
    // the same Shut cause is tried with a known owner, and with none on a folder.
    const struct {
        engine::SaveUnreachable refusal;
        const char* title;
    } causes[] = {
        {{"/home/save.db", "", InUse}, "Save_Held_Title"},
        {{"/home/save.db", "", NotAFile}, "Save_Unreachable_Title"},
        {{"/home/save.db", "", Unreadable}, "Save_Unreachable_Title"},
        {{"/home/save.db", "root", Shut}, "Save_Unreachable_Title"},
        {{"/home", "", Shut}, "Save_Unreachable_Title"},
    };
    const TempFolder data;
    for (const std::string_view language : engine::languages) {
        for (const auto& [refusal, title] : causes) {
            // The window is built straight from the refusal, so no such file, owner or lock has to
            // exist on the machine.
            app::CannotStart window({.host = {.dataFolder = data.path, .language = std::string(language)}}, refusal);
            for (int frame = 0; frame < 60; ++frame) window.world.Step();
            const std::string words = engine::Localize(title);
            const auto texts = engine::FindComponents<engine::Text>();
            const auto shown = std::ranges::find(texts, words, &engine::Text::GetText);
            ASSERT_NE(shown, texts.end()) << language << ": " << refusal.what();
            // The size that the layout arrived at must be the one the style asks for; a title too
            // long for the ribbon would have been shrunk below it.
            EXPECT_EQ((*shown)->Layout().size, (*shown)->style.size) << language << ": " << words;
        }
    }
}

// As `flock save.db` gives it: the lock may be any program's, or the game's through a link from another folder.
TEST(SaveFaults, ALockOnTheSaveItselfIsSaidToBeAnotherProgramsOrAnotherCopys) {
    const TempFolder data;
    drive::MakeSaveOfStage({}, data.path, "finished");
    // A flock belongs to the open file and not to the process. The launches below open the save
    // anew and so meet the lock, although this same process holds it. It lasts until the
    // descriptor is closed at the end of the test.
    const engine::Descriptor held(data.path / "save.db", O_RDONLY);
    ASSERT_EQ(flock(held.number, LOCK_EX), 0);
    for (const std::string_view language : engine::languages) {
        app::Launch launch({.host = {.dataFolder = data.path, .language = std::string(language)}});
        EXPECT_TRUE(SaysWhyAndQuits(launch, {engine::Localize("Save_Held_Title"), engine::Localize("Save_Held")}))
            << language;
        // The lock may be another program's, so the message must not contain the sentence which
        // says outright that the game is already running.
        EXPECT_THAT(engine::Localize("Save_Held"), testing::Not(HasSubstr(engine::Localize("AlreadyRunning"))));
    }
}

TEST(SaveFaults, ASaveThatThePlayerMayNotOpenIsNeitherMovedNorStartedOver) {
    // Giving files to another user takes root, so the test is skipped for anyone else.
    if (geteuid() != 0) GTEST_SKIP() << "the test makes files of root's for an ordinary user";
    // Neither read nor written by others, or read and not written: either keeps the player from their save.
    const std::pair<const char*, fs::perms> cases[] = {
        {"save.db", fs::perms::owner_read | fs::perms::owner_write},
        {"save.db-wal", fs::perms::owner_read | fs::perms::owner_write},
        {"save.db", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
    };
    for (const auto& [shut, permissions] : cases) {
        const TempFolder data;
        drive::MakeSaveOfStage({}, data.path, "finished");
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) GTEST_SKIP() << "there is no ordinary user";
        for (const auto& entry : fs::directory_iterator(data.path))
            ASSERT_EQ(chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        // The folder and its files go to the ordinary user first, and one file is then given back
        // to root. That file is thus the only thing that stands in the way.
        ASSERT_EQ(chown(data.path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        const fs::path file = data.path / shut;
        // The journal may not be there after the save was made; an empty one will do, since its
        // owner and permissions are what matter.
        if (!fs::exists(file)) engine::ReplaceFile(file, "");
        ASSERT_EQ(chown(file.c_str(), 0, 0), 0);
        fs::permissions(file, permissions);
        // Contents and file names are noted by root before the attempt. A save moved aside, or a
        // new one begun in its place, would show up in one or the other.
        const std::string found = Read(data.path / "save.db");
        std::vector<fs::path> before;
        for (const auto& entry : fs::directory_iterator(data.path)) before.push_back(entry.path());

        AsOrdinaryUser([&] {
            try {
                // The constructor is expected to throw. Getting past it means that the app started
                // without the player's save, which fails the check.
                const app::App app({.host = {.dataFolder = data.path}});
                return false;
            } catch (const engine::SaveUnreachable& refusal) {
                // With the right path and owner the code goes on below the catch to the words in
                // the window; any other refusal ends the check.
                if (refusal.path != file || refusal.owner != "root") return false;
            }
            // Said in the window, in each language, naming the file and its owner.
            return std::ranges::all_of(engine::languages, [&](std::string_view language) {
                app::Launch launch({.host = {.dataFolder = data.path, .language = std::string(language)}});
                const std::string words = QF::Manager::CannotOpenText(engine::SaveUnreachable(file, "root"));
                return words.find(shut) != std::string::npos && words.find("root") != std::string::npos &&
                       SaysWhyAndQuits(launch, {engine::Localize("Save_Unreachable_Title"), words});
            });
        });
        std::vector<fs::path> after;
        for (const auto& entry : fs::directory_iterator(data.path)) after.push_back(entry.path());
        // A directory is listed in no particular order, so both lists are sorted before they are
        // compared.
        std::ranges::sort(before), std::ranges::sort(after);
        EXPECT_EQ(after, before) << shut;
        EXPECT_TRUE(Read(data.path / "save.db") == found) << shut;
    }
    EXPECT_THAT(engine::Localize("Save_Unreachable_Owner", "save.db", "root"), HasSubstr("belongs to the user root"));
}

TEST(SaveFaults, AJournalOfAnotherFileIsSetAsideUntouchedAndTheSaveReadWithoutIt) {
    const TempFolder data, other;
    drive::MakeSaveOfStage({}, data.path, "finished");
    // Another save, killed with a frame written and not yet taken into its file.
    const pid_t child = fork();
    // The child must leave by _exit: no destructor runs, so the save is not closed in an orderly
    // way and its journal stays behind. The 300 keys are committed first and the coins in a second
    // commit.
    if (child == 0) {
        engine::SaveFile save(other.path);
        for (int key = 0; key < 300; ++key) engine::Saves().Save(fmt::format("other{}", key), key);
        save.Commit();
        // Five coins, unlike the 3000 of the finished save, so that a journal wrongly applied to
        // it would show in the balance.
        engine::Saves().Save("lCoin", 5);
        save.Commit();
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    const std::string journal = Read(other.path / "save.db-wal");
    // Without this check an empty journal would be put beside the save, and the test would prove
    // nothing.
    ASSERT_FALSE(journal.empty());
    engine::ReplaceFile(data.path / "save.db-wal", journal);
    const std::string found = Read(data.path / "save.db");

    {
        Driver driver({.host = {.dataFolder = data.path}});
        // Coins, rooms, level and tutorial are those of the finished save alone, with nothing
        // taken from the journal.
        EXPECT_EQ(std::tuple(GLOBAL::lCoin, GLOBAL::iOpenRoomCnt, GLOBAL::iGameLevel[0], GLOBAL::bNewTuto),
                  std::tuple(3000, 28, DEFINE::MAX_LEVEL[0], false));
        driver.Wait(1);
        // The save and the journal are kept as a pair: the copy has a name of its own, and the
        // journal's is that name with "-wal" added. Both must match byte for byte what was there
        // before the start.
        const auto& kept = driver.App().save.KeptAsFound();
        ASSERT_TRUE(kept);
        EXPECT_TRUE(Read(*kept) == found);
        EXPECT_TRUE(Read(kept->string() + "-wal") == journal);
        EXPECT_TRUE(driver.Shows(engine::Localize("Save_Mended")));
    }
    // The second start finds nothing to mend, so the notice is not given again.
    Driver driver({.host = {.dataFolder = data.path}});
    EXPECT_EQ(std::tuple(GLOBAL::lCoin, GLOBAL::iOpenRoomCnt), std::tuple(3000, 28));
    EXPECT_FALSE(driver.App().save.WasMended());
}

TEST(SaveFaults, AFolderThatCannotBeOpenedIsSaidToBeSo) {
    const TempFolder top;
    ASSERT_TRUE(engine::ReplaceFile(top.path / "a-file", "not a folder"));
    // The folder would have to lie below an ordinary file, which no permission makes possible, not
    // even root's.
    Driver driver({.host = {.dataFolder = top.path / "a-file" / "nowhere"}, .pastTutorial = true});
    driver.Wait(1);
    EXPECT_TRUE(driver.App().save.IsFailing());
    EXPECT_TRUE(driver.Shows(engine::Localize("Save_FolderFailing")));
    // The general sentence must not stand beside the particular one.
    EXPECT_FALSE(driver.Shows(engine::Localize("Save_Failing")));
}

// Each cause that keeps play from being saved has a sentence of its own on the strip.
TEST(SaveFaults, EachCauseOfAFailingSaveIsNamed) {
    const TempFolder top;
    // A single name of 300 characters, where common Linux file systems allow 255 bytes.
    const fs::path tooLong = top.path / std::string(300, 'x');
    const fs::path journal = top.path / "journal";
    fs::create_directories(journal);
    drive::MakeSaveOfStage({}, journal, "finished");
    // mkfifo fails if the name is taken, so a journal left from making the save has to go first.
    // The pipe then stands where SQLite expects an ordinary file.
    fs::remove(journal / "save.db-wal");
    ASSERT_EQ(mkfifo((journal / "save.db-wal").c_str(), 0600), 0);
    const struct {
        fs::path data;
        std::string sentence;
    } cases[] = {
        {tooLong, engine::Localize("Save_PathFailing")},
        {journal, engine::Localize("Save_NotAFileFailing", "save.db-wal")},
    };
    for (const auto& [data, sentence] : cases) {
        SCOPED_TRACE(sentence);
        Driver driver({.host = {.dataFolder = data}, .pastTutorial = true});
        // A changed balance gives the game something to save, so the failure concerns real
        // progress.
        GLOBAL::lCoin += 5;
        DataMgr::Inst->SaveBalance();
        driver.Wait(1);
        EXPECT_TRUE(driver.App().save.IsFailing());
        EXPECT_TRUE(driver.Shows(sentence));
        EXPECT_FALSE(driver.Shows(engine::Localize("Save_Failing")));
    }
}

// As a long XDG_DATA_HOME or a --data folder nested deep gives it: the game is saved there like anywhere else.
TEST(SaveFaults, AFinishedGameInAFolderWithALongPathPlaysOn) {
    const TempFolder top;
    // Each added folder has a name of 41 characters, well within the limit for one name, so only
    // the path as a whole is long.
    fs::path data = top.path;
    while (data.string().size() < 1200) data /= "a-folder-of-a-folder-of-a-folder-of-saves";
    fs::create_directories(data);
    drive::MakeSaveOfStage({}, data, "finished");
    {
        Driver driver({.host = {.dataFolder = data}});
        EXPECT_EQ(std::tuple(GLOBAL::lCoin, GLOBAL::iOpenRoomCnt, GLOBAL::bNewTuto), std::tuple(3000, 28, false));
        GLOBAL::lCoin += 250;
        DataMgr::Inst->SaveBalance();
        driver.Wait(1);
        EXPECT_FALSE(driver.App().save.IsFailing());
    }
    const Driver driver({.host = {.dataFolder = data}});
    EXPECT_EQ(GLOBAL::lCoin, 3250);
    // The long path must not make the game take a sound save for a damaged one and set it aside.
    EXPECT_FALSE(fs::exists(data / "save.db.damaged-1"));
}

TEST(SaveFaults, ASaveReplacedWhilePlayingIsKeptAndThePlayerToldWhere) {
    const TempFolder data, backup;
    drive::MakeSaveOfStage({}, data.path, "finished");
    drive::MakeSaveOfStage({}, backup.path, "half");
    Driver driver({.host = {.dataFolder = data.path}});
    GLOBAL::lCoin += 250;
    DataMgr::Inst->SaveBalance();
    driver.Wait(1);
    // The rename puts the half-finished save under the name of the file that the game has been
    // using. The next save has to notice that the name now leads to another file.
    fs::rename(backup.path / "save.db", data.path / "save.db");
    GLOBAL::lCoin += 1;
    DataMgr::Inst->SaveBalance();
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows(engine::Localize("Save_Incoming", "save.db", "save.db.incoming-1")));
    driver.Restart();
    // The game being played wins: 3000 + 250 + 1 = 3251 coins and the 28 rooms of the finished
    // save, not those of the one that was put in.
    EXPECT_EQ(std::tuple(GLOBAL::lCoin, GLOBAL::iOpenRoomCnt), std::tuple(3251, 28));
}

// Nothing played since: the game notices the older save as it idles, or at the latest as it quits.
TEST(SaveFaults, ASaveReplacedWhileTheLobbyIdlesIsNoticedBeforeTheGameEnds) {
    for (const bool idles : {true, false}) {
        SCOPED_TRACE(idles ? "idling" : "quitting at once");
        const TempFolder data, backup;
        drive::MakeSaveOfStage({}, data.path, "finished");
        drive::MakeSaveOfStage({}, backup.path, "half");
        {
            Driver driver({.host = {.dataFolder = data.path}});
            driver.Wait(1);
            fs::rename(backup.path / "save.db", data.path / "save.db");
            // When idling, the notice must come up within the wait though nothing was changed.
            // Otherwise the quit follows the rename directly, and only the end of the run can
            // notice the other file.
            if (idles) {
                driver.Wait(2.5f);
                EXPECT_TRUE(driver.Shows(engine::Localize("Save_Incoming", "save.db", "save.db.incoming-1")));
            }
            EXPECT_TRUE(driver.QuitAsTheAppWould());
        }
        const Driver driver({.host = {.dataFolder = data.path}});
        EXPECT_EQ(std::tuple(GLOBAL::lCoin, GLOBAL::iOpenRoomCnt), std::tuple(3000, 28));
        // Checked in both rounds: the save put in by the player is kept under the new name, even
        // when the game had no time to say so.
        EXPECT_TRUE(fs::exists(data.path / "save.db.incoming-1"));
    }
}

} // namespace
