#include "app/cannot_start.h"

#include "engine/storage/save_file.h"
#include "engine/ui/button.h"
#include "framework/language/language_code.h"
#include "framework/language/localization_manager.h"
#include "framework/save/save_notices.h"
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

// A padlock only where another program holds the save locked; any other cause is a save that cannot be opened.
CannotStart::Reason CannotStart::ReasonFor(const SaveUnreachable& refusal) {
    const auto words = [&refusal] { return QF::Manager::CannotOpenText(refusal); };
    if (refusal.cause == SaveUnreachable::Cause::InUse) return {"Save_Held_Title", words, "icons/lock", 20};
    return {"Save_Unreachable_Title", words, "mascots/mouse", 20};
}

CannotStart::CannotStart(const Options& options, const SaveUnreachable& refusal)
    : CannotStart(options, ReasonFor(refusal)) {}

CannotStart::CannotStart(const Options& options, const Reason& reason) : host(options.host) {
    SetLanguage(QF::Manager::ChooseLanguage(Orvane::Language::DefaultLanguageCode()));
    const auto quit = [this] { world.quitRequested = true; };
    Button& ok = LayOutCannotStart(CreateObject("CannotStart"),
                                   {reason.title, nullptr, reason.picture, kit::RibbonHue::Sky}, reason.words());
    ok.Bind("TouchQuit", *ok.object, quit).Schedule(CallAfter(reason.seconds, quit));
}

} // namespace app
