/*
 * Stacks the title scenery, a dimmer and a message dialog on the given screen, and hands back the
 * dialog's OK button, which the CannotStart constructor binds to quitting.
 */
#include "app/cannot_start.h"
#include "framework/kit/kit.h"
#include "framework/startup/logo.h"
#include "popups/shell/message_dialog.h"

namespace app {

using namespace engine;

Button& LayOutCannotStart(Object& screen, const Common::Popup::MessageDef& def, std::string words) {
    QF::Logo::BuildTitleScenery(screen);
    Object& layer = kit::Layer(screen, "Notice", kit::depth::popups);
    kit::Dimmer(layer);
    Object& panel = Common::Popup::MessageDialog(layer, def, std::move(words));
    panel.Add<kit::PopIn>();
    return kit::TextButton(panel, Localize("Kit_Ok"), Common::Popup::messageButton);
}

} // namespace app
