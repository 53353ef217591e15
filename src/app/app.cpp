/*
 * Brings up one run of the game: host, sound, save and world are built as members, then the
 * constructor sets the clock, registers scenes and commands, adds the managers and enters the
 * first scene. The managers share one object and are added in order of need, with the save loaded
 * partway, before those that follow DataMgr. While the world runs, the end of a frame is passed on
 * to the save. As the run ends, AllSaved makes the last write and keeps its result for EndedSaved.
 */
#include "app/app.h"

#include "app/content.h"
#include "app/debug_tools.h"
#include "app/outside_services.h"
#include "app/scenes.h"
#include "app/service_declarations.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/achievements/achievement_manager.h"
#include "framework/framework.h"
#include "framework/language/localization_manager.h"
#include "framework/routines/coroutine_manager.h"
#include "framework/save/save_notices.h"
#include "framework/scenes/scene_manager.h"
#include "framework/time/sntp.h"
#include "framework/time/time_manager.h"
#include "global/scene_names.h"
#include "services/consent/terms.h"

namespace app {
namespace {

using namespace QF::Manager;
using engine::Audio;
using engine::DateTime;

// An empty option gives nullopt, which callers read as "no time given". A text whose parsed time
// is not later than DateTime{} throws, and that stops the start.
std::optional<DateTime> GivenTime(const Options& options) {
    if (options.now.empty()) return std::nullopt;
    const DateTime time = engine::ParseDateTime(options.now);
    if (time <= DateTime{}) throw std::runtime_error("--now must read like 2027-01-05T10:00:00");
    return time;
}

// The clock follows game time, so that a run does not depend on when, or how fast, it is played.
void UseVirtualClock(const Options& options) {
    const DateTime start = GivenTime(options).value_or(engine::ParseDateTime("2027-01-01T12:00:00"));
    // The start is captured by value, since the clock outlives this call. With 1.5 unscaled
    // seconds gone, a start at 12:00:00 reads as 12:00:01.5.
    engine::SetClock([start] { return DateTime{start.milliseconds + std::llround(engine::Time::Unscaled() * 1000)}; });
}

TimeMgr::TimeSource TimeSourceFor(const Options& options) {
    return [given = GivenTime(options), server = platform::Setting("time.server")] {
        // A given time wins over the server. With neither, the answer is nullopt and the network
        // is not asked.
        return given || server.empty() ? given : AskNetworkTime(server);
    };
}

void LoadSave(const Options& options) {
    // Asked before LoadData, so that it tells whether the run found a save, whatever loading does.
    const bool isNew = !DataMgr::HasSave();
    DataMgr::Inst->LoadData();
    if (isNew && options.pastTutorial) {
        GLOBAL::bNewTuto = false;
        DataMgr::Inst->SaveNewLobby();
        Orvane::Manager::Get<Common::ITermsManager>()->CheckTerms();
    }
}

// These last for the whole run. Each may use those before it.
void AddManagers(App& app, const Options& options) {
    engine::Object& managers = engine::CreateObject("Managers");
    managers.Add<BW::PersistentManagerSystemComponent>(managers.Add<Orvane::Util::CoroutineManager>());
    managers.Add<LocalizationMgr>();
    managers.Add<SoundMgr>(app.audio);
    managers.Add<SceneMgr>();
    managers.Add<DataMgr>();
    // Needs the DataMgr instance added just above, and lets the managers below start with the save
    // already loaded.
    LoadSave(options);
    managers.Add<AchievementMgr>();
    managers.Add<TimeMgr>(TimeSourceFor(options));
    AddOutsideServices(managers);
    AddSaveNotices(managers, app.save);
}

void EnterFirstScene(engine::Scenes& scenes, const Options& options) {
    namespace Names = Common::Utililty::SceneNameConstants;
    if (options.scene.empty()) return scenes.Load(options.debug ? Names::DebugConsole : Names::FirstScene);

    if (!scenes.Has(options.scene))
        throw std::runtime_error("There is no scene \"" + options.scene + "\"; try --scene list");
    GLOBAL::bNewTuto = false; // It would shut a tool's buttons.
    if (options.debug) AddDebugTools(scenes.Active());
    scenes.LoadAsync(options.scene);
}

} // namespace

App::App(const Options& options)
    : host(options.host),
      audio(options.sound ? Audio::Output::Device : Audio::Output::Silent),
      save(host.folders.data),
      world(options.seed) {
    // Comes before the registrations and managers, so that none of them reads the time from
    // another clock first.
    if (host.sandboxed) UseVirtualClock(options);
    world.frameEnded.Connect(world.Root(), [this] { save.EndFrame(); });
    RegisterStartUpScenes();
    RegisterContent();
    AddDebugCommands();
    AddManagers(*this, options);
    EnterFirstScene(world.GetScenes(), options);
}

bool App::AllSaved() {
    savedAtEnd = save.Commit();
    if (!*savedAtEnd) engine::LogError("The game ends with progress that could not be saved");
    return *savedAtEnd;
}

bool App::EndedSaved() {
    // With no stored result this makes the write, and AllSaved stores what came of it, so a second
    // call writes nothing more.
    return savedAtEnd ? *savedAtEnd : AllSaved();
}

} // namespace app
