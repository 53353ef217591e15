/*
 * Sends queued strokes, text and keys through a small scene and compares what responds. Buttons,
 * signals and text fields all append to one list, so a single comparison covers both who responded
 * and in what order. Queued events take effect in Step, which is why strokes step as they go.
 */
#include <gmock/gmock.h>

#include "engine/render/view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "support/steps.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Touches : testing::Test {
    // Declared first, so the world exists when the members below fetch the input and create the
    // root.
    World world;
    Input& input = GetInput();
    Object& root = CreateObject("root");
    std::vector<std::string> heard;

    Button& AddButton(Object& parent, std::string name, Vec2 at = {}) {
        return parent.Child(name, {.at = at, .size = {100, 100}}).Add<Button>().Bind(name, root, [this, name] {
            heard.push_back(name);
        });
    }

    // Puts the finger down at the first point, spends one frame on each point and two more after
    // lifting it. Naming a point twice therefore holds the finger still for a frame.
    void Stroke(std::initializer_list<Vec2> points) {
        input.QueueDown(0, *points.begin());
        for (const Vec2 point : points) {
            input.QueueMove(0, point);
            Step();
        }
        input.QueueUp(0);
        Step(2);
    }

    void Listen(Signal<const Finger&>& signal, std::string name) {
        signal.Connect(root, [this, name](const Finger&) { heard.push_back(name); });
    }
};

TEST_F(Touches, GoToWhatIsInFrontAndClickOnlyWhereTheyBegan) {
    Object& overlay = root.Child("overlay");
    // The canvas order lifts the overlay above its later sibling, which would otherwise be in
    // front.
    overlay.Add<Canvas>(5);
    AddButton(overlay, "deep canvas");
    AddButton(root, "later sibling");
    Stroke({{0, 0}});
    overlay.SetActive(false);
    Stroke({{0, 0}});
    // Neither this stroke, which leaves the button, nor the next, which enters it, counts as a
    // click.
    Stroke({{0, 0}, {300, 0}});
    Stroke({{300, 0}, {0, 0}});
    // Has no action of its own but covers the stage, so it swallows the touch before the button
    // gets it.
    root.Child("blocker", fillStage).Add<Touchable>();
    Stroke({{0, 0}});
    EXPECT_THAT(heard, ElementsAre("deep canvas", "later sibling"));
}

TEST_F(Touches, MakeGesturesOverTheInterfaceOnlyWithDetectionOff) {
    Listen(input.touchStart, "start");
    Listen(input.tap, "tap");
    Listen(input.swipeStart, "swipe");
    Listen(input.swipeEnd, "swiped");
    AddButton(root, "click");
    // Moving by 5 still counts as a tap, while the 100 of the next stroke makes a swipe.
    Stroke({{200, 0}, {205, 0}});
    Stroke({{200, 0}, {300, 0}});
    // The exchange empties the list, so the second half starts afresh.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "tap", "start", "swipe", "swiped"));
    Stroke({{0, 0}});
    input.uiDetection = false;
    Stroke({{0, 0}});
    EXPECT_THAT(heard, ElementsAre("click", "start", "tap", "click"));
}

TEST_F(Touches, AButtonMayDestroyItselfAndItsParentWhenClicked) {
    Object& panel = root.Child("panel");
    Object& face = panel.Child("face", {.size = {100, 100}});
    // The binding belongs to the face, which goes down with its panel while this very callback is
    // running.
    face.Add<Button>().Bind("close", face, [this, &panel] {
        heard.push_back("close");
        panel.Destroy();
    });
    const Ref<Object> gone = panel;
    Stroke({{0, 0}});
    // Finds nothing left to press, so "close" is heard just once.
    Stroke({{0, 0}});
    EXPECT_FALSE(gone);
    EXPECT_THAT(heard, ElementsAre("close"));
}

TEST_F(Touches, TwoClicksWithinOneSlowFrameBothCount) {
    AddButton(root, "click");
    // All four events are queued before a frame runs. Input that kept only the finger's latest
    // state would see no click at all.
    for (int i = 0; i < 2; ++i) {
        input.QueueDown(0, {});
        input.QueueUp(0);
    }
    Step(4);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Touches, AScrollViewTakesOverADragGlidesAndClips) {
    ScrollView& list = root.Child("list", {.size = {300, 400}}).Add<ScrollView>();
    list.SetContentLength(2000);
    // The content's top edge is at 1000 and the view's at 200, so unscrolled content sits 800
    // lower: "first" appears at 0. "clipped" appears at -300, wholly below the view's lower edge
    // at -200, where the first stroke tries it in vain.
    AddButton(list.Content(), "first", {0, 800});
    AddButton(list.Content(), "clipped", {0, 500});
    Step();
    Stroke({{0, -300}});
    // Begins on "first", but the drag becomes a scroll and the button is not clicked.
    Stroke({{0, 0}, {0, 0}, {0, 20}, {0, 40}});
    EXPECT_TRUE(heard.empty());
    const float atRelease = list.Offset();
    Step(30);
    // The list moves on by more than 40 after the finger has left it.
    EXPECT_GT(list.Offset(), atRelease + 40);

    list.ScrollTo(0);
    // Drags against the start of the list, pulling it past its limit.
    Stroke({{0, 0}, {0, 0}, {0, -150}});
    Step(60);
    EXPECT_EQ(list.Offset(), 0) << "it springs back from beyond its start";
    Stroke({{0, 0}});
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Touches, ATextInputTakesKeysOnlyWhileFocused) {
    Object& field = root.Child("field", {.size = {200, 90}});
    TextInput& text = field.Add<TextInput>(field.Add<Text>());
    text.submitted.Connect(root, [this](const std::string& value) { heard.push_back(value); });
    // Nothing has the focus yet, so this text is dropped and must not turn up in the field later.
    input.QueueText("lost");
    Stroke({{0, 0}});
    input.QueueText("12猫");
    // Backspace removes the whole last character, though it takes three bytes in UTF-8. The first
    // Enter submits "12" and the second submits nothing.
    for (const Key key : {Key::Backspace, Key::Enter, Key::Enter}) input.QueueKey(key);
    Step();
    EXPECT_THAT(heard, ElementsAre("12"));
}

} // namespace
