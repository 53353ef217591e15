/*
 * Runs small worlds frame by frame and checks the notices, references, scenes, transforms, signals
 * and ray picks that result. Each test builds its World before it creates an object, because
 * CreateObject and Step take no world as an argument. Components report back through references to
 * the test's own locals.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/trigger_box.h"
#include "support/steps.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Notes = std::vector<std::string>;

// The list is held by reference and must outlive the component. The test declares it before the
// World, so the World is gone first.
struct Witness : Component {
    explicit Witness(Notes& notes) : notes(notes) {}
    void Note(const char* what) { notes.push_back(object->name + " " + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    Notes& notes;
};

struct Acts : Component {
    explicit Acts(std::function<void()> action) : action(std::move(action)) {}
    void Update() override { action(); }
    std::function<void()> action;
};

TEST(Scene, NoticesComeInTheDocumentedOrder) {
    Notes notes;
    World world;
    Step();
    Object& a = Build(CreateObject("scene"), "a", [&](Object& root) {
        root.Add<Witness>(notes);
        root.Child("b").Add<Witness>(notes);
        EXPECT_TRUE(notes.empty()) << "nothing wakes while a layout runs";
    });
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("a awake", "a enable", "b awake", "b enable"));
    a.Find("b")->SetActive(false);
    // This frame must hold a physics step, since "a fixed" is expected below. At 500 steps in 600
    // frames some frames have none, so adding or dropping a Step before it can break the list.
    Step();
    a.Destroy();
    // b was switched off before its first frame, so it has no start and gets no second disable
    // when its parent goes. Destroy brings only the disable at once; the destroy notices wait for
    // the next Step.
    EXPECT_THAT(std::exchange(notes, {}),
                ElementsAre("b disable", "a start", "a fixed", "a update", "a late", "a disable"));
    Step();
    EXPECT_THAT(notes, ElementsAre("a destroy", "b destroy"));
}

TEST(Scene, AnObjectMayDestroyItselfAndItsNeighbourInMidUpdate) {
    World world;
    Ref<Object> first = CreateObject("first"), second = CreateObject("second");
    first->Add<Acts>([&] {
        first->Destroy();
        second->Destroy();
        EXPECT_EQ(first->name, "first") << "it lasts to the end of the frame";
    });
    second->Add<Acts>([] { FAIL() << "a destroyed object was updated"; });
    Step();
    // Should the new object reuse the place of an old one, the old references must still read as
    // empty rather than lead to it.
    const Ref<Object> heir = CreateObject("takes a freed slot");
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(heir);
}

TEST(Scene, PhysicsStepsFiftyTimesASecondAndStandsStillWithTime) {
    World world;
    int steps = 0;
    world.physicsStep.Connect(world.Root(), [&] { ++steps; });
    Step(600);
    EXPECT_EQ(steps, 500);
    Time::SetScale(0);
    Step(60);
    EXPECT_EQ(steps, 500);
}

TEST(Scene, LoadsReplaceOrJoinScenesAndSpareWhatIsKept) {
    World world;
    Scenes& scenes = world.GetScenes();
    for (const char* name : {"one", "two", "three"}) scenes.Register(name, [](Object&) {});
    scenes.Load("one");
    const Ref<Object> kept = CreateObject("kept"), lost = CreateObject("lost");
    scenes.KeepAcrossLoads(*kept);

    // The load takes two frames: it stands at 0.9 after the first and has replaced the old scene
    // after the second.
    const SceneLoad load = scenes.LoadAsync("two");
    Step();
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    Step();
    EXPECT_TRUE(load.IsDone() && kept && !lost);

    scenes.Load("three", LoadMode::Additive);
    EXPECT_EQ(scenes.Active().name, "two");
    scenes.Unload("two");
    Step();
    EXPECT_EQ(scenes.Active().name, "three");

    ClearLog();
    scenes.Load("nowhere");
    EXPECT_EQ(Instantiate("No/Template", *kept), nullptr);
    EXPECT_EQ(LoggedErrorCount(), 2);
    EXPECT_NE(scenes.Find("three"), nullptr);
}

TEST(Scene, AWorldLeavesNoStaticStateBehind) {
    static int& counter = Static(7);
    Ref<Object> instance;
    {
        World world;
        counter = 99;
        instance = CreateObject("manager");
    }
    EXPECT_EQ(counter, 7);
    EXPECT_FALSE(instance);
}

TEST(Scene, ReparentingCanKeepThePlaceInTheWorld) {
    World world;
    Object& plank = CreateObject("plank");
    plank.position = {3, 1, 0};
    plank.rotation.z = 90;
    plank.SetScale(2);
    Object& gimmick = CreateObject("gimmick");
    gimmick.position = {3, 5, 0};
    gimmick.SetParent(plank, true);
    // The gimmick is 4 above the plank. Turned back by 90 degrees that is (4, 0), and halved for
    // the plank's scale of 2 it is (2, 0).
    EXPECT_LT(glm::distance(gimmick.position, Vec3(2, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(gimmick.WorldPosition(), Vec3(3, 5, 0)), 1e-4f);
    EXPECT_EQ(gimmick.WorldAngle(), 0);
    EXPECT_EQ(gimmick.WorldScale(), Vec3(1));
}

TEST(Signal, ListenersEndWithTheirOwnerEvenInMidEmit) {
    World world;
    Signal<> signal;
    Object &a = CreateObject("a"), &b = CreateObject("b");
    Notes heard;
    // b is destroyed before its turn in the same Emit, and a leaves during its own call, so the
    // second Emit reaches nobody.
    signal.Connect(a, [&] {
        heard.push_back("a");
        b.Destroy();
        signal.Disconnect(a);
    });
    signal.Connect(b, [&] { heard.push_back("b"); });
    signal.Emit();
    signal.Emit();
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST(TriggerBox, RaysPickTheNearestLiveBox) {
    World world;
    Object& root = CreateObject("root");
    Object &far = root.Child("far"), &near = root.Child("near");
    far.position = {0, 0, 5};
    far.SetScale(4);
    far.Add<TriggerBox>(Vec3(1));
    near.Add<TriggerBox>(Vec3(1));
    EXPECT_EQ(Pick(root, {{0, 0, -10}}), &near);
    // A box of size 1 reaches 0.5 from its centre, and 2 once scaled by 4. So x = 1.5 passes near
    // and hits far, while 2.5 misses both.
    EXPECT_EQ(Pick(root, {{1.5f, 0, -10}}), &far);
    EXPECT_EQ(Pick(root, {{2.5f, 0, -10}}), nullptr);
    EXPECT_EQ(Pick(root, {{0, 0, 10}}), nullptr) << "both are behind the ray";
}

} // namespace
