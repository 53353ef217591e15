/*
 * Shows a single notice in a small world of its own when the game cannot start, then quits. The
 * two public functions differ only in title, message and time. ShowAndQuit sets the language,
 * builds the notice and blocks in the main loop until the button or the timer asks to quit.
 */
#include "app/second_copy.h"

#include "engine/scene/world.h"
#include "engine/storage/save_file.h"
#include "framework/kit/kit.h"
#include "framework/language/language_code.h"
#include "framework/language/localization_manager.h"
#include "framework/save/save_notices.h"
#include "platform/main_loop.h"

namespace app {

namespace {

// The words come once the language is chosen, and the notice stays for that long at most.
void ShowAndQuit(platform::Window& window, const Options& options, std::string_view title,
                 const std::function<std::string()>& message, float seconds) {
    // Declared before the world, so it is destroyed after it.
    const platform::Host host(options.host);
    engine::World world;
    engine::SetLanguage(QF::Manager::ChooseLanguage(Orvane::Language::DefaultLanguageCode()));

    engine::Object& layer = kit::Layer(engine::CreateObject("CannotStart"), "Notice");
    layer.Add<engine::Fill>(kit::sky);
    const auto notice = kit::HiddenNotice(layer, engine::Localize(title), message());
    // Only sets a flag, so it does no harm if both the button and the timer call it.
    const auto quit = [&world] { world.quitRequested = true; };
    notice.ok.Bind("TouchQuit", layer, quit).Schedule(engine::CallAfter(seconds, quit));
    // The notice stays hidden until its button and timer are in place.
    notice.object.SetActive(true);
    platform::MainLoop(window, world).Run();
}

} // namespace

void ShowAlreadyRunning(platform::Window& window, const Options& options) {
    ShowAndQuit(
        window, options, "AlreadyRunning_Title", [] { return engine::Localize("AlreadyRunning"); }, 2.5f);
}

void ShowCannotOpenSave(platform::Window& window, const Options& options, const engine::SaveUnreachable& refusal) {
    constexpr float secondsToRead = 20;
    // The message is made before ShowAndQuit returns, so the lambda may hold the refusal by
    // reference.
    ShowAndQuit(
        window, options, "Save_Unreachable_Title", [&] { return QF::Manager::CannotOpenText(refusal); }, secondsToRead);
}

} // namespace app
