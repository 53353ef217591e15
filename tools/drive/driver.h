#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/render/stage_fit.h"
#include "global/enums.h"

namespace app {
class App;
}

namespace drive {

using engine::Vec2;

// What was asked cannot be done, or did not happen in time.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A new empty folder for the system's temporary files, named "PREFIX-" and six random characters.
std::filesystem::path NewTemporaryFolder(std::string_view prefix = "burrowick");

struct SeenButton {
    std::string name;
    engine::Rect rect;
    Vec2 point; // Where a finger reaches it.
};

struct SeenText {
    std::string text; // As the reader sees it, without the marks of where its lines may break.
    engine::Rect rect;
    bool clipped = false;
    int missingGlyphs = 0;
    int splitWords = 0; // Lines that begin inside a word.
};

struct FrameCost {
    double logicMs = 0;
    double frameMs = 0;
    int drawCalls = 0;
};

// The whole game without a window, on a virtual clock, worked by touch. Positions are stage points.
// Without a data folder it plays in a temporary one, which lasts across restarts.
class Driver {
public:
    explicit Driver(app::Options options = {});
    ~Driver();

    app::App& App() { return *app; }
    const app::Options& Options() const { return options; }
    const engine::StageFit& Fit() const { return fit; }

    // Quits as the app would, and starts it again on the same save.
    void Restart();
    // Asks to quit, as the window's close button does. Since nobody is there to answer the notice of a quit that
    // leaves progress unwritten, the run then ends all the same: false in that case.
    bool QuitAsTheAppWould();

    void Step(int frames = 1);
    void Wait(float seconds);
    // Whether the condition came true within that much game time.
    bool WaitFor(const std::function<bool()>& condition, float seconds = 10);
    // As WaitFor, but failing with "`what` did not happen".
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 10);
    // Until that popup is on top and takes input.
    void AwaitPopup(QF::Global::DEFINE::POPUP id, float seconds = 10);
    // The popup on top of the current screen.
    std::optional<QF::Global::DEFINE::POPUP> Popup() const;

    // Each runs one frame.
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(int finger = 0);
    void Back();
    void Focus(bool focused);
    // A line break in the text is the Enter key.
    void Type(const std::string& text);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.15f);

    std::vector<SeenButton> Buttons() const;
    bool CanPress(std::string_view name) const;
    // Fails when no finger can reach that button now.
    void Press(std::string_view name);
    // Waits until it can be reached and the input gate is open, then presses it.
    void PressWhenReady(std::string_view name, float seconds = 10);

    std::vector<SeenText> Texts() const;
    bool Shows(std::string_view text) const;

    // Waits for the start-up to end first. Fails when the console cannot read the line.
    void Console(const std::string& line);

    void Shot(const std::filesystem::path& file);

    // Runs after every frame, for a job that keeps an eye on the whole run.
    std::function<void()> afterFrame;
    // One frame of logic, drawn to the end.
    FrameCost DrawFrame();

private:
    void Start();
    void Quit();

    app::Options options;
    engine::StageFit fit;
    std::filesystem::path temporaryFolder;
    std::unique_ptr<app::App> app;
};

} // namespace drive
