/*
 * Feeds touches, text and keys to a bare World and checks which panel or command responds. Input
 * is only queued at first and takes effect in the frames that follow, so frames have to run before
 * a result is read.
 */
#include "engine/console/panel.h"

#include <gtest/gtest.h>

#include "engine/console/console.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

class Panels : public testing::Test {
protected:
    void Run(int frames = 4) {
        while (frames-- > 0) world.Step();
    }

    // The named button must already be on the stage, so a frame has to have drawn it before this
    // is called.
    void Press(const char* name) {
        GetInput().QueueDown(0, FindObject(name)->Get<Button>()->StageArea().Centre());
        GetInput().QueueUp(0);
        Run();
    }

    World world;
};

TEST_F(Panels, AFingerReachesOnlyTheFrontPanelAndNeverTheGameBehind) {
    int back = 0, front = 0, gestures = 0;
    Object& root = CreateObject("Editor");
    // With detection off, touches on the interface can make gestures too, so a count of 0 shows
    // that the panel itself holds them back.
    GetInput().uiDetection = false;
    GetInput().touchStart.Connect(root, [&](const Finger&) { ++gestures; });
    // Both panels cover the same area, which leaves depth alone to decide: 2 lies in front of 1.
    const Place area{.at = {40, -200}, .size = {400, 300}};
    root.Add<Panel>(PanelSettings{.area = area, .depth = 2}, [&] { front += Panel::NamedButton("Save", "TouchSave"); });
    root.Add<Panel>(PanelSettings{.area = area, .depth = 1}, [&] { back += Panel::NamedButton("Load", "TouchLoad"); });
    Run();
    Press("TouchSave");
    EXPECT_EQ(std::tuple(front, back, gestures), std::tuple(1, 0, 0));
}

TEST_F(Panels, TheConsoleRunsWhatIsTypedIntoIt) {
    std::string heard;
    Commands commands;
    commands.Add("say", "", [&](const std::string& word, int times) { heard += fmt::format("{}*{} ", word, times); });
    CreateObject("Console").Add<Console>(commands);
    Run();
    GetInput().QueueText("say hi 123");
    // Two backspaces turn "say hi 123" into "say hi 1", and Enter runs it.
    for (const Key key : {Key::Backspace, Key::Backspace, Key::Enter}) GetInput().QueueKey(key);
    Run(12);
    // Run by the button instead of Enter. It also shows that the first command no longer stands in
    // the field.
    GetInput().QueueText("say ho -2");
    Run();
    Press("RunCommand");
    EXPECT_EQ(heard, "hi*1 ho*-2 ");

    ClearLog();
    // An unknown command, a missing argument, letters after a number, a number too large for int
    // and an argument too many. Each is refused with exactly one logged error.
    for (const char* line : {"shout", "say hi", "say hi 1x", "say hi 99999999999", "say hi 1 2"})
        EXPECT_FALSE(commands.Run(line)) << line;
    EXPECT_EQ(LoggedErrorCount(), 5);
}

} // namespace
} // namespace engine
