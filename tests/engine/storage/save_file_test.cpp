/*
 * Opens a save on a temporary folder, changes values through Saves() and Preferences(), commits
 * them or ends frames, and opens the folder again to see what survived. Between the two openings
 * the tests kill the writer, damage the file, make the disk refuse writes or take away permission.
 * A SaveFile holds its folder until it is destroyed, so the inner blocks and reset() calls decide
 * when the next one may open. The fault types last as long as their objects, and their order
 * against the SaveFile matters.
 */
#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "support/every_key.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public testing::Test {
protected:
    // Errors are counted over the whole process, so what an earlier test logged must go first.
    void SetUp() override { ClearLog(); }

    void SaveAll(int value) { SaveEveryKey(value, keys); }
    int LoadAll() { return LoadEveryKey(keys); }

    // The save closes on return, which leaves the folder free for the test to open or overwrite. A
    // failed assertion ends only this helper, not the test that called it.
    void Prepare(int value) {
        SaveFile save(folder.path);
        SaveAll(value);
        ASSERT_TRUE(save.Commit());
    }

    // Throws if another SaveFile still holds the folder. A folder without a save is not damaged
    // and reads as 0.
    int Reopen() {
        const SaveFile save(folder.path);
        EXPECT_FALSE(save.WasDamaged());
        return LoadAll();
    }

    static constexpr int keys = 600; // Enough to span several pages.
    TempFolder folder;
    // Built from the folder's path, so it has to stay declared after the folder.
    const fs::path file = folder.path / SaveFile::fileName;
};

TEST_F(SaveFileTest, KeepsTypesAndStoresApart) {
    // The length of 9 keeps what follows the zero byte, where a plain literal would end after "a".
    // The quote would end an SQL string if the text were pasted into a statement.
    const std::string text("a\0'; DROP", 9);
    {
        // A space, a question mark and %20 mean something in a URI, but here they must be taken as
        // they stand.
        SaveFile save(folder.path / "odd ?name%20");
        Saves().Save("wide", std::int64_t{1} << 40);
        Saves().Save("volume", 0.1f);
        Saves().Save("text", text);
        Preferences().Save("wide", 7);
        ASSERT_TRUE(save.Commit());
    }
    const SaveFile save(folder.path / "odd ?name%20");
    EXPECT_EQ(Saves().Load<std::int64_t>("wide"), std::int64_t{1} << 40);
    // Cut to 32 bits, 2^40 would be 0, which lies within the range and would pass for a real
    // value. Limited at its full width it gives the upper bound, 27.
    EXPECT_EQ(Saves().LoadWithin("wide", 0, 0, 27), 27);
    EXPECT_EQ(Preferences().Load<int>("wide"), 7);
    EXPECT_EQ(Saves().Load<float>("volume"), 0.1f);
    EXPECT_EQ(Saves().Load<std::string>("text"), text);
    // The text holds no number, so the fallback comes back.
    EXPECT_EQ(Saves().Load("text", 5), 5);
}

// Whatever reads it, a value of another type reads as what it says, and that is saved in its place.
TEST_F(SaveFileTest, AValueOfAnotherTypeReadsAsWhatItSaysAndIsSavedSo) {
    using Value = Store::Value;
    // Text that spells a whole number counts as one, 2.6 rounds to 3, and a number outside the
    // range goes to its nearest end, as "7" in 0 to 5 gives 5. What cannot be turned into the type
    // asked for, such as 1e300 or "5.5" as an integer, gives the fallback.
    const struct {
        Value saved;
        std::function<Value(Store&, const std::string&)> read;
        Value sound;
    } cases[] = {
        {" 5 ", [](Store& store, const std::string& key) { return store.Load(key, 1); }, std::int64_t{5}},
        {2.6, [](Store& store, const std::string& key) { return store.Load(key, 1); }, std::int64_t{3}},
        {1e300, [](Store& store, const std::string& key) { return store.Load(key, 1); }, std::int64_t{1}},
        {"7", [](Store& store, const std::string& key) { return store.LoadWithin(key, 0, 0, 5); }, std::int64_t{5}},
        {"5.5", [](Store& store, const std::string& key) { return store.LoadWithin(key, 1, 0, 9); }, std::int64_t{1}},
        {"x", [](Store& store, const std::string& key) { return std::int64_t{store.Load(key, true)}; },
         std::int64_t{1}},
        {std::int64_t{3}, [](Store& store, const std::string& key) { return store.Load(key, 0.0); }, 3.0},
        {"0.25", [](Store& store, const std::string& key) { return store.Load(key, 0.0); }, 0.25},
        {std::int64_t{4}, [](Store& store, const std::string& key) { return store.Load<std::string>(key, "none"); },
         "none"},
    };
    const auto keyOf = [](int index) { return fmt::format("key{}", index); };
    {
        SaveFile save(folder.path);
        // The visit unpacks the variant, so each value is saved under its own type, which is the
        // wrong one for most of the reads below.
        for (int index = 0; const auto& entry : cases)
            std::visit([&](const auto& value) { Saves().Save(keyOf(index++), value); }, entry.saved);
        ASSERT_TRUE(save.Commit());
    }
    {
        SaveFile save(folder.path);
        for (int index = 0; const auto& entry : cases) {
            EXPECT_EQ(entry.read(Saves(), keyOf(index)), entry.sound) << index;
            ++index;
        }
        EXPECT_TRUE(save.WasMended());
        EXPECT_TRUE(save.Commit());
    }
    const SaveFile save(folder.path);
    for (int index = 0; const auto& entry : cases) {
        // Variants are equal only if they hold the same type, so this also shows that the stored
        // type has changed, not just the value read from it.
        EXPECT_EQ(*Saves().Raw(keyOf(index)), entry.sound) << index;
        EXPECT_EQ(entry.read(Saves(), keyOf(index)), entry.sound) << index;
        ++index;
    }
    // Asked after the second round of reads, which found nothing left to mend.
    EXPECT_FALSE(save.WasMended());
}

// A child process saves rising frame numbers and reports each one through a pipe once its frame
// has ended, until it is killed at a random moment. Numbering goes on from the last round, so a
// lost frame shows as a lower number.
TEST_F(SaveFileTest, AKillLosesNoEndedFrameAndLeavesNoHalfOne) {
    Rng rng(1);
    for (int round = 0; round < 25; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        // Read before the fork, so that no open save of the parent's is shared with the child.
        const int before = Reopen();
        const pid_t child = fork();
        if (child == 0) {
            SaveFile save(folder.path);
            for (int frame = before + 1;; ++frame) {
                SaveAll(frame);
                save.EndFrame();
                // Sent only after EndFrame returns, so a number in the pipe means that frame must
                // survive. The child leaves by _exit or by the kill, and never runs on into the
                // parent's half of the test.
                if (write(channel[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        // While the parent holds a writing end, the draining loop below would never see the end of
        // the pipe.
        close(channel[1]);
        // The first rounds fall into the creation of the file; the others into play, however slow the machine is.
        int ended = before;
        if (round >= 10) {
            ASSERT_GT(read(channel[0], &ended, sizeof ended), 0);
        }
        // In microseconds: up to 1 ms in the first round and 25 ms in the last.
        usleep(rng.Range(0, 1000 + round * 1000));
        kill(child, SIGKILL);
        // Once the child is gone its hold on the folder and its end of the pipe are gone too, and
        // both are needed below.
        waitpid(child, nullptr, 0);
        while (read(channel[0], &ended, sizeof ended) > 0) continue;
        close(channel[0]);

        const int found = Reopen();
        // One more than reported is right as well: the kill may fall after the frame was saved but
        // before its number was sent.
        ASSERT_TRUE(found == ended || found == ended + 1) << "frame " << ended << " had ended, found " << found;
    }
    EXPECT_GT(Reopen(), 0);
}

TEST_F(SaveFileTest, ADamagedFileIsKeptUntouchedUnderANewName) {
    Prepare(1);
    const std::string good = *ReadFile(file);
    // Nothing at all, no database, a cut within SQLite's 100-byte header, two later cuts, and a
    // file of full length whose second 4096 bytes are overwritten.
    const std::string damaged[] = {"",
                                   "garbage",
                                   good.substr(0, 50),
                                   good.substr(0, good.size() / 2),
                                   good.substr(0, good.size() - 100),
                                   std::string(good).replace(4096, 4096, 4096, 'x')};
    int number = 0;
    // All cases share one folder, so the files set aside pile up and each new one takes the next
    // number.
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(++number);
        ASSERT_TRUE(ReplaceFile(file, bytes));
        {
            SaveFile save(folder.path);
            EXPECT_TRUE(save.WasDamaged());
            EXPECT_FALSE(Saves().KeyExists("key0"));
            SaveAll(2);
            EXPECT_TRUE(save.Commit());
        }
        // Compared inside EXPECT_TRUE so that a failure does not print whole binary files. A
        // missing file is unequal too.
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged-{}", file.string(), number)) == bytes);
        EXPECT_EQ(Reopen(), 2);
    }
}

// The folder becomes a read-only mount of its own while this lives, as a disk can be. Only where the test may make
// mounts, in a namespace of its own.
struct ReadOnlyMount {
    explicit ReadOnlyMount(fs::path path) : folder(std::move(path)) {
        // Done once for the whole process, which stays in its new namespace. Making every mount
        // private keeps the ones made here from spreading to the rest of the system.
        static const bool ownMounts =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        // Bound onto itself, the folder becomes a mount with flags of its own. Linux ignores the
        // read-only flag on the first bind, hence the second step.
        usable =
            ownMounts && mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 && Remount(MS_RDONLY);
    }
    ~ReadOnlyMount() {
        // Writable again where the game holds it open, as a disk remounted; then out of the way.
        if (usable && (!Remount(0) || umount2(folder.c_str(), MNT_DETACH) != 0)) ADD_FAILURE();
    }
    // With MS_BIND the flags change for this mount alone and not for the file system beneath it.
    bool Remount(unsigned long flags) {
        return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | flags, nullptr) == 0;
    }

    fs::path folder;
    bool usable = false;
};

// The folder and its files are marked immutable while this lives, which even the superuser may not write.
struct ImmutableFiles {
    explicit ImmutableFiles(fs::path path) : folder(std::move(path)) { usable = Mark(true); }
    ~ImmutableFiles() {
        if (usable && !Mark(false)) ADD_FAILURE();
    }
    // Marks the folder, so that no file can be added or removed, and each file directly in it.
    // Only the one bit changes and the other flags stay. The first failure stops it and returns
    // false, as where the file system has no such flag or the user may not set it.
    bool Mark(bool immutable) {
        std::vector<fs::path> paths{folder};
        for (const auto& entry : fs::directory_iterator(folder)) paths.push_back(entry.path());
        return std::ranges::all_of(paths, [&](const fs::path& path) {
            const Descriptor file(path, O_RDONLY | O_NONBLOCK);
            int flags = 0;
            if (ioctl(file.number, FS_IOC_GETFLAGS, &flags) != 0) return false;
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            return ioctl(file.number, FS_IOC_SETFLAGS, &flags) == 0;
        });
    }

    fs::path folder;
    bool usable = false;
};

// Nothing in the folder may be written by this user while this lives: a permission, not a fault of the disk.
struct ShutFolder {
    explicit ShutFolder(fs::path path) : folder(std::move(path)) {
        // The mode is changed before the user is, since the other user does not own these files.
        Permit(0555);
        constexpr uid_t nobody = 65534; // Permissions do not bind the superuser.
        if (getuid() == 0 && seteuid(nobody) != 0) ADD_FAILURE();
    }
    ~ShutFolder() {
        // Only the effective user was changed, so getuid() still names the real one. It must be
        // back before the modes can be restored. For an ordinary user this changes nothing.
        if (seteuid(getuid()) != 0) ADD_FAILURE();
        Permit(0755);
    }
    void Permit(int mode) {
        fs::permissions(folder, fs::perms(mode));
        for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, fs::perms(mode));
    }

    fs::path folder;
};

// Runs each test below once for every kind of fault. A fault is built from the folder's path and
// says in "usable" whether it could be made here.
template <typename Fault>
class FaultyDisk : public SaveFileTest {};
using Faults = testing::Types<FullDisk, ReadOnlyMount, ImmutableFiles>;
TYPED_TEST_SUITE(FaultyDisk, Faults);

TYPED_TEST(FaultyDisk, PlayGoesOnAndTheWriteIsTriedAgain) {
    for (const int saved : {0, 2}) { // Without a file, then with one.
        ClearLog();
        bool notified = false;
        // Optional, so that the fault can end while the save stays open.
        std::optional<TypeParam> fault(std::in_place, this->folder.path);
        if (!fault->usable) GTEST_SKIP() << "this user may not make such a disk";
        std::optional<SaveFile> save(std::in_place, this->folder.path);
        EXPECT_FALSE(save->WasDamaged());
        // Reading has to work on the faulty disk. The first pass leaves 2 behind, which the second
        // pass finds.
        EXPECT_EQ(this->LoadAll(), saved);

        this->SaveAll(saved + 2);
        AfterCommit([&] { notified = true; });
        // Long enough for several retries, yet the failure is logged once and not at each of them.
        for (int frame = 0; frame < 3 * SaveFile::framesBetweenRetries; ++frame) save->EndFrame();
        fault.reset();
        // The disk is sound again by now, but no frame has ended since, so the save still counts
        // as failing.
        EXPECT_TRUE(save->IsFailing());
        EXPECT_EQ(save->Fault(), SaveFault::Disk);
        EXPECT_FALSE(notified);
        EXPECT_EQ(LoggedErrorCount(), 1);

        // One interval is enough to reach the next retry, whatever frame the fault ended on.
        for (int frame = 0; frame < SaveFile::framesBetweenRetries; ++frame) save->EndFrame();
        EXPECT_FALSE(save->IsFailing());
        EXPECT_TRUE(notified);
        save.reset();
        EXPECT_EQ(this->Reopen(), saved + 2);
    }
}

TYPED_TEST(FaultyDisk, TheJournalOfAKilledRunIsStillRead) {
    const TempFolder copy;
    {
        SaveFile save(this->folder.path);
        this->SaveAll(3);
        save.Commit();
        // Copied while the save is still open, as a kill would leave it. Closing it would fold the
        // journal into the main file.
        fs::copy(this->folder.path, copy.path);
    }
    // Declared before the save, so that the save closes before the fault is lifted.
    const TypeParam fault(copy.path);
    if (!fault.usable) GTEST_SKIP() << "this user may not make such a disk";
    const SaveFile save(copy.path);
    EXPECT_FALSE(save.WasDamaged());
    EXPECT_EQ(this->LoadAll(), 3);
}

TEST_F(SaveFileTest, ASaveThatThisUserMayNotWriteIsAnothersAndIsLeftUntouched) {
    for (const bool journal : {false, true}) {
        SCOPED_TRACE(journal ? "with the journal of a killed run" : "alone");
        const TempFolder shut;
        {
            SaveFile save(shut.path);
            SaveAll(5);
            save.Commit();
            if (journal) {
                SaveAll(6);
                save.Commit();
                // Taken after the second commit and before the save closes, so the 6 may stand
                // only in the journal.
                fs::copy(shut.path, folder.path, fs::copy_options::recursive);
            }
        }
        const fs::path tried = journal ? folder.path : shut.path;
        std::optional<ShutFolder> fault(std::in_place, tried);
        // Refused outright: it is neither taken for damaged and set aside, nor is a new game begun
        // over it.
        EXPECT_THROW(SaveFile{tried}, SaveUnreachable);
        fault.reset();
        const SaveFile save(tried);
        EXPECT_EQ(LoadAll(), journal ? 6 : 5);
    }
}

TEST_F(SaveFileTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
    {
        SaveFile first(folder.path);
        // The folder is refused even within one process, and the first save goes on working after
        // the attempt.
        EXPECT_THROW(SaveFile{folder.path}, FolderInUse);
        SaveAll(4);
        EXPECT_TRUE(first.Commit());
    }
    EXPECT_EQ(Reopen(), 4);
}

TEST_F(SaveFileTest, AMendedValueIsSavedOnlyAfterTheFileIsKeptAsFound) {
    {
        SaveFile save(folder.path);
        Saves().Save("coins", std::string("lots"));
        Saves().Save("stars", 5);
        Saves().Save("rooms", 50);
        ASSERT_TRUE(save.Commit());
    }
    const std::string found = ReadFile(folder.path / SaveFile::fileName).value();
    {
        SaveFile save(folder.path);
        // Opening mends nothing; a value is mended when it is read.
        EXPECT_FALSE(save.WasMended());
        EXPECT_EQ(Saves().Load("coins", 1000), 1000);
        EXPECT_EQ(Saves().LoadWithin("rooms", 1, 1, 28), 28);
        Saves().Save("rooms", 27); // Saved since, so the play's value stands.
        EXPECT_TRUE(save.WasMended());
        // Mending has so far touched only memory. The copy of the old file is made by the commit
        // that would overwrite it.
        EXPECT_FALSE(save.KeptAsFound());
        ASSERT_TRUE(save.Commit());
        ASSERT_TRUE(save.KeptAsFound());
        EXPECT_EQ(save.KeptAsFound()->filename(), "save.db.before-mending-1");
        EXPECT_TRUE(ReadFile(*save.KeptAsFound()) == found);
    }
    const SaveFile save(folder.path);
    EXPECT_FALSE(save.WasMended());
    // The fallback of 0 would show if any value were still missing or of the wrong type.
    EXPECT_EQ(std::tuple(Saves().Load("coins", 0), Saves().Load("stars", 0), Saves().Load("rooms", 0)),
              std::tuple(1000, 5, 27));
    EXPECT_FALSE(save.WasMended());
}

} // namespace
} // namespace engine
