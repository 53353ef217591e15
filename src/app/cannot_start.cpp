#include "app/cannot_start.h"

#include "engine/storage/save_file.h"
#include "framework/kit/kit.h"
#include "framework/language/language_code.h"
#include "framework/language/localization_manager.h"
#include "framework/save/save_notices.h"
#include "framework/startup/logo.h"
#include "popups/shell/message_dialog.h"

namespace app {

using namespace engine;

struct CannotStart::Reason {
    const char* title;
    std::function<std::string()> words; // Asked once the language is chosen.
    const char* picture;
    float seconds; // The notice stays for that long at most.
};

// The game's own lock on its folder is another copy of the game; one on the save itself may be any program's.
CannotStart::CannotStart(const Options& options, const FolderInUse& error)
    : CannotStart(options,
                  error.holder == FolderInUse::Holder::Folder
                      ? Reason{"AlreadyRunning_Title", [] { return Localize("AlreadyRunning"); }, "mascots/cat", 2.5f}
                      : Reason{"Save_Held_Title", [] { return Localize("Save_Held"); }, "icons/lock", 20}) {}

CannotStart::CannotStart(const Options& options, const SaveUnreachable& refusal)
    : CannotStart(options,
                  {"Save_Unreachable_Title", [&] { return QF::Manager::CannotOpenText(refusal); }, "icons/lock", 20}) {}

CannotStart::CannotStart(const Options& options, const Reason& reason) : host(options.host) {
    SetLanguage(QF::Manager::ChooseLanguage(Orvane::Language::DefaultLanguageCode()));
    Object& screen = CreateObject("CannotStart");
    QF::Logo::BuildTitleScenery(screen);
    Object& layer = kit::Layer(screen, "Notice", kit::depth::popups);
    kit::Dimmer(layer);
    Object& panel = Common::Popup::MessageDialog(layer, {reason.title, nullptr, reason.picture, kit::RibbonHue::Sky},
                                                 reason.words());
    panel.Add<kit::PopIn>();
    const auto quit = [this] { world.quitRequested = true; };
    kit::TextButton(panel, Localize("Kit_Ok"), Common::Popup::messageButton)
        .Bind("TouchQuit", layer, quit)
        .Schedule(CallAfter(reason.seconds, quit));
}

} // namespace app
