/*
 * Checks the desktop versions of links, sharing, telemetry, the device identifier and reminders.
 * The Desktop fixture builds a sandboxed Host, which records the commands it would have run in
 * withheldCommands, so those tests read the list and the files in the data folder. The
 * notification test leaves the sandbox and runs real processes, with small scripts in place of the
 * system's programs.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "platform/device.h"
#include "platform/providers/notifications.h"
#include "platform/providers/share_sheet.h"
#include "platform/providers/telemetry_journal.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Desktop : public testing::Test {
protected:
    // Must stay above the Host, which takes its path from here and is destroyed first.
    TempFolder data;
    Host host{{.dataFolder = data.path}};
};

TEST_F(Desktop, OnlyWebLinksAreOpened) {
    // Of the four, the web address alone yields a command. It stays one argument, with its shell
    // characters unchanged.
    for (const char* link : {"", "--help", "file:///etc/passwd", "https://a.example/?x=$(y);z"}) OpenLink(link);
    EXPECT_THAT(host.withheldCommands, ElementsAre(Command{"xdg-open", "https://a.example/?x=$(y);z"}));
}

TEST_F(Desktop, SharingNeverOverwritesAnEarlierPicture) {
    for (const char* bytes : {"first", "second"}) DesktopShareSheet().Share({.fileName = "a.png", .fileBytes = bytes});
    EXPECT_EQ(engine::ReadFile(host.folders.pictures / "a.png"), "first");
    EXPECT_EQ(engine::ReadFile(host.folders.pictures / "a-2.png"), "second");
    // The second command must open the renamed copy, not the first picture that owns the plain
    // name.
    EXPECT_EQ(host.withheldCommands.at(1), (Command{"xdg-open", host.folders.pictures / "a-2.png"}));
}

TEST_F(Desktop, TheJournalIsCappedAndHoldsNoToken) {
    // About two million characters in all, to push the journal to its limit. The entry tracked
    // afterwards must still be found in telemetry.jsonl, so the cap may not cost the newest event.
    for (int event = 0; event < 200; ++event) JournalAnalytics().LogEvent("BIG", {{"x", std::string(10'000, 'x')}});
    JournalAttribution().Start({.appToken = "s3cret"});
    JournalAttribution().Track({.eventToken = "s3cret", .revenue = 1.99, .currency = "USD"});
    for (const auto& file : fs::directory_iterator(data.path)) EXPECT_LE(file.file_size(), telemetryFileLimit);
    EXPECT_THAT(*engine::ReadFile(data.path / "telemetry.jsonl"),
                AllOf(HasSubstr(R"("revenue":1.99,"currency":"USD")"), Not(HasSubstr("s3cret"))));
}

TEST_F(Desktop, TheDeviceIdentifierLastsAndRecoversFromDamage) {
    const std::string first = DeviceIdentifier();
    EXPECT_EQ(DeviceIdentifier(), first);
    // These bytes are no hexadecimal digits, so the stored identifier is unusable and a
    // well-formed one has to be returned in its place.
    engine::ReplaceFile(data.path / "device-id", "\xff\xfe");
    EXPECT_THAT(DeviceIdentifier(), testing::MatchesRegex("[0-9a-f]{32}"));
}

// The real process path, with stand-ins for the two programs as all there is on the PATH.
TEST(DesktopNotifications, TimersAreStoppedAndSetInOrderWithoutAShell) {
    const TempFolder home;
    for (const char* program : {"systemctl", "systemd-run"}) {
        // The script appends its own name and each argument to the calls file, with a bar after
        // each, so the boundaries between arguments can be checked.
        engine::ReplaceFile(home.path / program, "#!/bin/sh\nprintf '%s|' \"${0##*/}\" \"$@\" >> \"$HOME/calls\"\n");
        fs::permissions(home.path / program, fs::perms::owner_all);
    }
    fs::create_directories(home.path / "systemd/private");
    // Copied into a string, because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    const std::string path = std::getenv("PATH");
    for (const char* variable : {"PATH", "HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        setenv(variable, home.path.c_str(), 1);
    }
    {
        // Host and notifications end with this block, before PATH is restored and the calls are
        // read.
        const Host host({.sandboxed = false});
        DesktopNotifications notifications;
        notifications.Initialize();
        notifications.CancelAll();
        // A shell would act on the backticks and the semicolon; the text must reach the program
        // unchanged.
        notifications.Schedule({.id = 1, .title = "It's `late`", .text = "a; b"});
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(engine::ReadFile(home.path / "calls").value_or(""),
                AllOf(testing::StartsWith("systemctl|--user|stop|--|burrowick-reminder-*.timer|systemd-run|--user|"),
                      HasSubstr("|--unit=burrowick-reminder-1|"), HasSubstr("|--icon=com.orvane.burrowick|"),
                      testing::EndsWith("|It's `late`|a; b|")));
}

} // namespace
} // namespace platform
