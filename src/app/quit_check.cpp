#include "app/quit_check.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/save_file.h"
#include "framework/kit/kit.h"
#include "framework/save/save_notices.h"
#include "popups/shell/message_dialog.h"

namespace app {
namespace {

using namespace engine;

constexpr int noticeDepth = 950; // Over the save's other notices.

// Once a write succeeds, what the notice says is no longer so, and the quit that it held goes ahead.
class QuitOnceSaved : public Component {
public:
    QuitOnceSaved(const SaveFile& save, std::function<void()> quit) : save(save), quit(std::move(quit)) {}

    void Update() override {
        if (!save.IsFailing()) quit();
    }

private:
    const SaveFile& save;
    std::function<void()> quit;
};

} // namespace

QuitCheck::QuitCheck(SaveFile& save, World& world, std::function<bool()> lastWrite)
    : save(save), world(world), lastWrite(std::move(lastWrite)) {
    world.mayQuit = [this] { return MayQuit(); };
}

QuitCheck::~QuitCheck() {
    world.mayQuit = {};
}

bool QuitCheck::MayQuit() {
    if (quitAnyway || lastWrite()) return true;
    ShowNotice();
    return false;
}

void QuitCheck::ShowNotice() {
    if (panel) {
        message->SetText(QF::Manager::UnsavedQuitText(save));
        kit::Refuse(*panel);
        return;
    }
    Object& root = CreateObject("UnsavedQuit");
    world.GetScenes().KeepAcrossLoads(root);
    Object& layer = kit::Layer(root, "Notice", noticeDepth);
    kit::Dimmer(layer);
    using namespace Common::Popup;
    panel = MessageDialog(layer, {"Quit_Unsaved_Title", nullptr, "mascots/hedgehog", kit::RibbonHue::Coral},
                          QF::Manager::UnsavedQuitText(save));
    panel->Add<kit::PopIn>();
    panel->Add<QuitOnceSaved>(save, [this] { TryAgain(); });
    message = MessageText(*panel);
    kit::TextButton(*panel, Localize("Quit_Unsaved_Quit"), {.at = {-137, messageButtonsY}, .size = {254, 112}},
                    {.hue = kit::Hue::Coral})
        .Bind("TouchQuitAnyway", layer, [this] { QuitAnyway(); });
    kit::TextButton(*panel, Localize("Quit_Unsaved_Retry"), {.at = {137, messageButtonsY}, .size = {254, 112}})
        .Bind("TouchTryAgain", layer, [this] { TryAgain(); });
}

void QuitCheck::TryAgain() {
    world.quitRequested = true; // Asked at the end of this frame.
}

void QuitCheck::QuitAnyway() {
    quitAnyway = world.quitRequested = true;
}

} // namespace app
