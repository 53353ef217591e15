/*
 * Plays the app frame by frame on game time. Waits and gestures all come down to Step, which runs
 * the world, settles a pending quit, waits for background work and then calls afterFrame. Input is
 * queued first and followed by a frame that can take it in. Start fills the app pointer and Quit
 * empties it; between them the same options and stage fit serve every restart. DrawFrame steps the
 * world by itself, so afterFrame does not see its frames.
 */
#include "drive/driver.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/app.h"
#include "drive/graphics.h"
#include "drive/screen_reading.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/text/localization.h"
#include "framework/debug/debug_commands.h"
#include "framework/framework.h"
#include "platform/background_file.h"
#include "platform/http.h"

namespace drive {
namespace {

using namespace engine;

// Frames on the virtual clock would otherwise outrun it.
void AwaitBackgroundWork() {
    platform::AwaitNewHttpCalls();
    platform::BackgroundFile::AwaitAll();
}

// Rounds to the nearest frame, so less than half a frame gives 0.
int FramesIn(float seconds) {
    return glm::round(seconds / Time::frameSeconds);
}

} // namespace

std::filesystem::path NewTemporaryFolder(std::string_view prefix) {
    std::string pattern = std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", prefix);
    // mkdtemp makes the folder and writes its real name over the X's in pattern, which is then the
    // path to return.
    if (!mkdtemp(pattern.data())) throw DriveError("no temporary folder could be made");
    return pattern;
}

// The fit reads options, not given, which has been moved from by then; this relies on options
// being declared before fit.
Driver::Driver(app::Options given) : options(std::move(given)), fit(options.windowSize.value_or(designStage)) {
    // temporaryFolder is set only when the caller named no folder, so the destructor never removes
    // a folder that the caller chose.
    if (options.host.dataFolder.empty()) options.host.dataFolder = temporaryFolder = NewTemporaryFolder();
    ClearLog();
    Start();
}

Driver::~Driver() {
    // Comes before the removal, since the app still writes to its folder as it quits.
    Quit();
    std::error_code ignored;
    if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

void Driver::Start() {
    app = std::make_unique<app::App>(options);
    fit.Apply();
    SetStageCapture([this](const Object& root) { return SharedRenderer().Photograph(root, fit); });
}

// As the app quits, with its last write, whose failure the log tells.
void Driver::Quit() {
    if (!app) return;
    app->AllSaved();
    app->world.NotifyQuit();
    app.reset();
}

void Driver::Restart() {
    Quit();
    Start();
}

// The app object outlives this call; Restart or the destructor takes it down.
bool Driver::QuitAsTheAppWould() {
    app->world.quitRequested = true;
    app->world.QuitAgreed();
    return app->EndedSaved();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        app->world.Step();
        app->world.QuitAgreed(); // As the main loop asks, so that a quit may be answered with a notice.
        AwaitBackgroundWork();
        if (afterFrame) afterFrame();
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last: 3 frames allow 4 tests,
    // and 0 seconds still allow one.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void Driver::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (WaitFor(condition, seconds)) return;
    throw DriveError(fmt::format("waited in vain for {} (screen {}, popup {})", what, NameOf(GLOBAL::CurrentSceneIdx),
                                 NameOf(Popup().value_or(DEFINE::POPUP::NONE))));
}

void Driver::AwaitPopup(DEFINE::POPUP id, float seconds) {
    // The opening motion passes through its final scale on the way, so one frame at that scale proves nothing.
    int framesAtRest = 0;
    const auto ready = [&] {
        // Popup() is empty when no popup is open, so the comparison fails first and the pointer
        // after it is not followed. Any frame off the scale of 1 sets the count back to 0.
        const bool atRest = Popup() == id && PopupMgr::Inst->GetLastPopupInActivePopupList()->object->scale.x == 1;
        framesAtRest = atRest ? framesAtRest + 1 : 0;
        return framesAtRest > 1 && GLOBAL::bTouch;
    };
    Await(NameOf(id), ready, seconds);
}

std::optional<DEFINE::POPUP> Driver::Popup() const {
    const auto* top = PopupMgr::Inst ? PopupMgr::Inst->GetLastPopupInActivePopupList() : nullptr;
    return top ? std::optional(top->type) : std::nullopt;
}

void Driver::Down(Vec2 point, int finger) {
    GetInput().QueueDown(finger, point);
    Step();
}

void Driver::Move(Vec2 point, int finger) {
    GetInput().QueueMove(finger, point);
    Step();
}

void Driver::Up(int finger) {
    GetInput().QueueUp(finger);
    Step();
}

void Driver::Back() {
    GetInput().QueueKey(Key::Back);
    Step();
}

void Driver::Focus(bool focused) {
    app->world.NotifyFocus(focused);
    Step();
}

// "ab\ncd" becomes the text "ab", Enter, then the text "cd", with a frame after each. A break at
// the very end leaves an empty text, which also takes a frame.
void Driver::Type(const std::string& text) {
    const std::size_t lineEnd = text.find('\n');
    GetInput().QueueText(text.substr(0, lineEnd));
    Step();
    if (lineEnd == text.npos) return;
    GetInput().QueueKey(Key::Enter);
    Step();
    Type(text.substr(lineEnd + 1));
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Down(from);
    // At least one move, so that even the shortest drag arrives. The last one uses the end point
    // itself, which keeps rounding in the mix from missing it.
    const int frames = glm::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) Move(i == frames ? to : glm::mix(from, to, float(i) / frames));
    Up();
}

std::vector<SeenButton> Driver::Buttons() const {
    return ReachableButtons();
}

bool Driver::CanPress(std::string_view name) const {
    return !ReachableButtons(name).empty();
}

void Driver::Press(std::string_view name) {
    const auto buttons = ReachableButtons(name);
    if (buttons.empty()) throw DriveError(fmt::format("no finger can reach a button named {}", name));
    // Where several buttons share the name, the last is pressed, the same one that PressWhenReady
    // watches.
    Tap(buttons.back().point);
}

void Driver::PressWhenReady(std::string_view name, float seconds) {
    // Standing still, too: a button that is still flying in would slip from under the finger.
    std::optional<Rect> before;
    const auto ready = [&] {
        const auto buttons = GLOBAL::bTouch ? ReachableButtons(name) : std::vector<SeenButton>();
        if (buttons.empty()) return false;
        const Rect now = buttons.back().rect;
        const auto last = std::exchange(before, now);
        // The first sighting has nothing to compare with and never passes. Both corners count: a
        // shift of 1 point sums to 2 and passes as still, a shift of 2 sums to 4 and does not.
        return last && glm::distance(last->min, now.min) + glm::distance(last->max, now.max) < 3;
    };
    Await(fmt::format("the button {}", name), ready, seconds);
    Press(name);
}

std::vector<SeenText> Driver::Texts() const {
    return VisibleTexts();
}

bool Driver::Shows(std::string_view text) const {
    // The texts on screen come without break marks, so the wanted one must lose them too. Only a
    // whole text matches, not a part.
    const std::string words = engine::WithoutBreakMarks(text);
    return std::ranges::any_of(Texts(), [&words](const SeenText& seen) { return seen.text == words; });
}

void Driver::Console(const std::string& line) {
    // A run that starts in a scene of its own skips this wait.
    if (options.scene.empty()) Await("the main scene", [] { return SceneHandler::Inst.Alive(); });
    if (!QF::Debug::commands.Run(line)) throw DriveError(RecentLog().back().text);
}

void Driver::Shot(const std::filesystem::path& file) {
    SharedRenderer().DrawCompletely(app->world.Root(), fit);
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the check, so that a write that fails late still shows in the stream's state.
    stream << EncodePng(SharedRenderer().Read()) << std::flush;
    if (!stream) throw DriveError(fmt::format("{} cannot be written", file.string()));
}

FrameCost Driver::DrawFrame() {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Renderer& renderer = SharedRenderer();
    // Done before the clock starts, so that this waiting is not counted as the frame's cost.
    AwaitBackgroundWork();
    const auto start = Clock::now();
    app->world.Step();
    const auto stepped = Clock::now();
    const int drawCalls = renderer.Draw(app->world.Root(), fit).drawCalls;
    // Blocks until the drawing is finished, so that frameMs includes it. frameMs also contains
    // logicMs: 2 ms of logic and 5 of drawing give 2 and 7.
    glFinish();
    return {Milliseconds(stepped - start).count(), Milliseconds(Clock::now() - start).count(), drawCalls};
}

} // namespace drive
