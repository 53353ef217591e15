#include "app/second_copy.h"

#include "engine/scene/world.h"
#include "framework/kit/kit.h"
#include "framework/language/language_code.h"
#include "framework/language/localization_manager.h"
#include "platform/main_loop.h"

namespace app {

void ShowAlreadyRunning(platform::Window& window, const Options& options) {
    const platform::Host host(options.host);
    engine::World world;
    engine::SetLanguage(QF::Manager::ChooseLanguage(Orvane::Language::DefaultLanguageCode()));

    engine::Object& layer = kit::Layer(engine::CreateObject("SecondCopy"), "Notice");
    layer.Add<engine::Fill>(kit::sky);
    const auto notice =
        kit::HiddenNotice(layer, engine::Localize("AlreadyRunning_Title"), engine::Localize("AlreadyRunning"));
    const auto quit = [&world] { world.quitRequested = true; };
    notice.ok.Bind("TouchQuit", layer, quit).Schedule(engine::CallAfter(2.5f, quit));
    notice.object.SetActive(true);
    platform::MainLoop(window, world).Run();
}

} // namespace app
