/*
 * Declares managers in a component, looks them up by type and follows one from initialisation to
 * disposal, then checks singletons across restarts and scene changes. The diary appends a word for
 * each call it gets, so a single string shows both which calls came and in what order.
 */
#include "bare_app.h"
#include "framework/locator/manager_system.h"
#include "framework/locator/mono_singleton.h"
#include "framework/routines/coroutine_manager.h"

namespace {

using Orvane::Manager;
using Locator = BareApp;

struct IDiary {
    virtual ~IDiary() = default;
};

// IDiary is not the first base, so a pointer to it normally differs from the diary's own address;
// the lookup has to convert it properly for the dynamic_cast in the test to succeed.
struct Diary : Orvane::IPreInitializable,
               IDiary,
               Orvane::IInitializable,
               Orvane::ITick,
               Orvane::IApplicationFocus,
               Orvane::IDisposable {
    explicit Diary(std::string* text) : text(*text) {}
    void PreInitialize() override { text += "pre "; }
    void Initialize() override { text += "init "; }
    void Tick() override { text += "tick "; }
    void OnApplicationFocus(bool hasFocus) override { text += hasFocus ? "focus " : "blur "; }
    void Dispose() override { text += "dispose"; }
    std::string& text;
};

struct Broken {
    Broken() { throw std::runtime_error("no"); }
};
struct Late {};
struct Absent {};

struct Declarations : Manager::ManagerSystemComponent {
    void DeclareManagers() override {
        Register<Diary, IDiary>(first);
        // The key is taken, so the repeated declaration comes back without a target, and the diary
        // that serves is the one writing to first.
        EXPECT_EQ((Register<Diary, IDiary>(&second).To), nullptr);
        Register<Broken>();
        Register<Late>().SetLazy(true);
        RegisterInstance<Absent>(std::shared_ptr<Absent>());
    }
    explicit Declarations(std::string* first) : first(first) {}
    std::string* first;
    std::string second;
};

TEST_F(Locator, DrivesTheFirstDeclarationOfEachKeyThroughItsLife) {
    std::string text;
    Declarations& declarations = Spawn<Declarations>(&text);
    EXPECT_TRUE(dynamic_cast<Diary*>(Manager::Get<IDiary>()));
    EXPECT_FALSE(Manager::Get<Broken>() || Manager::Get<Absent>() || Manager::Has<Late>());
    EXPECT_EQ(engine::LoggedErrorCount(), 2);
    // The order matters: Has was false above, and it is the Get on the left that makes the lazy
    // manager.
    EXPECT_TRUE(Manager::Get<Late>() && Manager::Has<Late>());

    world->Step();
    world->NotifyFocus(false);
    declarations.object->Destroy();
    world->Step();
    EXPECT_EQ(text, "pre init tick blur dispose");
    EXPECT_FALSE(Manager::Get<IDiary>());
}

struct Lonely : MonoSingleton<Lonely> {};

TEST_F(Locator, ASingletonIsMadeOnceForEachRunOfTheApp) {
    Lonely* lonely = Lonely::Instance();
    EXPECT_EQ(Lonely::Instance(), lonely);
    lonely->object->Destroy();
    world->Step();
    // Once destroyed, the singleton is not made again within the same run; a restart allows a new
    // one.
    EXPECT_FALSE(Lonely::Instance());
    Restart();
    EXPECT_TRUE(Lonely::Instance());
}

TEST_F(Locator, TheRoutineHostOutlivesScenesAndHasNoTwin) {
    using Orvane::Util::CoroutineManager;
    bool ran = false;
    CoroutineManager::Instance()->Coroutine(engine::CallAfter(0.5f, [&] { ran = true; }));
    // A second host is destroyed as it is added, while the first keeps its routine through the
    // scene load: 0.6 s of running covers the wait of 0.5 s.
    EXPECT_TRUE(Spawn<CoroutineManager>().IsDestroyed());
    world->GetScenes().Register("Next", [](engine::Object&) {});
    world->GetScenes().Load("Next");
    Run(0.6f);
    EXPECT_TRUE(ran);
}

} // namespace
