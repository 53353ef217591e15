/*
 * Builds a Host under different environments and checks the settings, folders and locale it
 * arrives at. The fixture points HOME and the XDG variables into a temporary folder, and each test
 * writes its user files there before it constructs the Host, which reads them while it is built. A
 * Host with sandboxed set to false takes in the user's files; without it, the Host keeps to its
 * own data folder and fixed defaults.
 */
#include "platform/host.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Points the XDG folders into a temporary home.
class UserHome : public testing::Test {
protected:
    UserHome() {
        setenv("HOME", home.path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home.path / "conf").c_str(), 1);
        // The XDG rules have a relative path ignored, so the data folder must fall back to
        // .local/share under HOME.
        setenv("XDG_DATA_HOME", "relative/path", 1);
    }

    TempFolder home;
    const std::filesystem::path settingsFile = home.path / "conf/burrowick/settings.json";
};

TEST_F(UserHome, CommandLineBeatsUserFileBeatsDefaults) {
    engine::ReplaceFile(settingsFile, R"({"geo.url": "http://file", "link.terms": "http://file"})");
    // The value has an equals sign of its own, so the text must be split at the first one. The
    // three settings then show one source each: the command line, the file and the built-in
    // default.
    const Host host({.sandboxed = false, .settings = {"geo.url=http://line/?a=b"}});
    EXPECT_EQ(Setting("geo.url"), "http://line/?a=b");
    EXPECT_EQ(Setting("link.terms"), "http://file");
    EXPECT_EQ(Setting("time.server"), "pool.ntp.org");
}

TEST_F(UserHome, MalformedSettingsNameTheFileAndTheFaultButNoSecret) {
    const struct {
        const char *json, *fault;
    } cases[] = {
        {"{\n\"appevent.key\": \"s3cret\n}", "settings.json:2: not valid JSON"},
        {"{\"appevent.key\": s3cret}", "settings.json:1: not valid JSON"},
        {"", "settings.json:1: not valid JSON"},
        {"[]", "must be one JSON object"},
        {R"({"geo.url": 7})", "\"geo.url\" must be a text"},
        {R"({"geo.uri": "s3cret"})", "no setting \"geo.uri\""},
    };
    for (const auto& [json, fault] : cases) {
        engine::ReplaceFile(settingsFile, json);
        EXPECT_THAT([] { Host({.sandboxed = false}); },
                    testing::ThrowsMessage<engine::DataError>(
                        AllOf(HasSubstr(settingsFile.string()), HasSubstr(fault), Not(HasSubstr("s3cret")))));
    }
    // A setting on the command line without an equals sign is refused as well, even in a sandbox.
    EXPECT_THROW(Host({.dataFolder = home.path, .settings = {"geo.url"}}), engine::DataError);
}

TEST_F(UserHome, FoldersFollowTheXdgRules) {
    engine::ReplaceFile(home.path / "conf/user-dirs.dirs", "# Made by a tool\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    const Host host({.sandboxed = false});
    EXPECT_EQ(host.folders.data, home.path / ".local/share/burrowick");
    EXPECT_EQ(host.folders.pictures, home.path / "Bilder/Burrowick");
    EXPECT_EQ(ShownPath(host.folders.pictures / "a.png"), "~/Bilder/Burrowick/a.png");
    // The second path begins with the same characters as the home folder but is a neighbour of it,
    // so it must not be shortened to a tilde.
    for (const std::string& elsewhere : {std::string("/tmp/a.png"), home.path.string() + "2/a.png"})
        EXPECT_EQ(ShownPath(elsewhere), elsewhere);
}

// A pipe here once held the start for ever; the alarm ends such a wait as a failure.
TEST_F(UserHome, PipesInPlaceOfTheUserFilesCountAsMissing) {
    std::filesystem::create_directories(settingsFile.parent_path());
    // Opening a pipe for reading waits for a writer, and here there is none.
    for (const auto& file : {settingsFile, home.path / "conf/user-dirs.dirs"}) ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    alarm(10);
    const Host host({.sandboxed = false});
    // Cancels the alarm, which would otherwise end the whole test program ten seconds after it was
    // set.
    alarm(0);
    EXPECT_EQ(host.folders.pictures, home.path / "Pictures/Burrowick");
    EXPECT_EQ(Setting("time.server"), "pool.ntp.org");
}

TEST_F(UserHome, ASandboxKnowsNothingOfTheUserOrTheNetwork) {
    engine::ReplaceFile(settingsFile, R"({"geo.url": "http://file"})");
    setenv("LANGUAGE", "ko_KR:en", 1);
    const Host host({.dataFolder = home.path / "box"});
    // The settings file sets geo.url and time.server has a default, yet both must be empty here.
    EXPECT_EQ(Setting("geo.url"), "");
    EXPECT_EQ(Setting("time.server"), "");
    EXPECT_EQ(host.locale.Code(), "en-US");
    // The variable itself is readable: the first entry of the list, ko_KR, gives ko-KR. So the
    // en-US above is the sandbox's choice.
    EXPECT_EQ(DesktopLocale().Code(), "ko-KR");
    EXPECT_EQ(host.folders.pictures.parent_path(), host.folders.data);
    EXPECT_EQ(host.folders.cache.parent_path(), host.folders.data);
}

TEST(Locale, IsReadFromPosixAndHyphenatedNames) {
    // Encoding and modifier are cut off, and a small region is capitalised, so zh-tw gives zh-TW.
    // C and POSIX name no language and become en-US, while an unlisted language keeps its code and
    // is named Unknown.
    const struct {
        const char *name, *code, *english;
    } cases[] = {
        {"de_DE.UTF-8@euro", "de-DE", "German"},
        {"zh-tw", "zh-TW", "ChineseTraditional"},
        {"zh-CHS", "zh-CHS", "ChineseSimplified"},
        {"ja", "ja", "Japanese"},
        {"C.UTF-8", "en-US", "English"},
        {"POSIX", "en-US", "English"},
        {"eo", "eo", "Unknown"},
    };
    for (const auto& [name, code, english] : cases) {
        EXPECT_EQ(ParseLocale(name).Code(), code);
        EXPECT_EQ(ParseLocale(name).EnglishName(), english);
    }
}

} // namespace
} // namespace platform
