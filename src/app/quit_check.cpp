/*
 * Decides whether a request to quit may close the world. The world asks through mayQuit, which
 * tries the last write and, if that fails, puts up the notice and refuses. Both buttons and
 * QuitOnceSaved lead back by setting quitRequested, so the world asks again; only QuitAnyway also
 * sets the flag that passes over the write.
 */
#include "app/quit_check.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/save_file.h"
#include "engine/ui/button.h"
#include "framework/kit/kit.h"
#include "framework/save/save_notices.h"

namespace app {

using namespace engine;

namespace {

// Once a write succeeds, what the notice says is no longer so, and the quit that it held goes ahead.
class QuitOnceSaved : public Component {
public:
    QuitOnceSaved(const SaveFile& save, std::function<void()> quit) : save(save), quit(std::move(quit)) {}

    void Update() override {
        // The function given is TryAgain, so the quit still goes through MayQuit and its last
        // write.
        if (!save.IsFailing()) quit();
    }

private:
    const SaveFile& save;
    std::function<void()> quit;
};

} // namespace

QuitCheck::QuitCheck(SaveFile& save, World& world, std::function<bool()> lastWrite)
    : save(save), world(world), lastWrite(std::move(lastWrite)) {
    // Holds a pointer to this object, so the destructor has to clear it, and a copy would not be
    // the one it points to.
    world.mayQuit = [this] { return MayQuit(); };
}

QuitCheck::~QuitCheck() {
    world.mayQuit = {};
}

bool QuitCheck::MayQuit() {
    // The flag is tested first, so that no further write is tried once the player has chosen to
    // quit anyway.
    if (quitAnyway || lastWrite()) return true;
    ShowNotice();
    return false;
}

void QuitCheck::ShowNotice() {
    // Another failed try renews the words of the notice already open, as the reason may have
    // changed, and adds no second one.
    if (panel) {
        message->SetText(QF::Manager::UnsavedQuitText(save));
        kit::Refuse(*panel);
        return;
    }
    Object& root = CreateObject("UnsavedQuit");
    world.GetScenes().KeepAcrossLoads(root);
    const UnsavedQuitNotice notice = LayOutUnsavedQuit(root, QF::Manager::UnsavedQuitText(save));
    panel = notice.panel;
    message = notice.message;
    panel->Add<QuitOnceSaved>(save, [this] { TryAgain(); });
    notice.quitAnyway.Bind("TouchQuitAnyway", notice.layer, [this] { QuitAnyway(); });
    notice.tryAgain.Bind("TouchTryAgain", notice.layer, [this] { TryAgain(); });
}

void QuitCheck::TryAgain() {
    world.quitRequested = true; // Asked at the end of this frame.
}

void QuitCheck::QuitAnyway() {
    quitAnyway = world.quitRequested = true;
}

} // namespace app
