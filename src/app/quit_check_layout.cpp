/*
 * Lays out the notice about quitting unsaved and hands its layer, panel, text and two choices back
 * to the caller, which has to give the buttons their work.
 */
#include "app/quit_check.h"
#include "framework/kit/kit.h"
#include "popups/shell/message_dialog.h"

namespace app {

using namespace engine;

namespace {

constexpr int noticeDepth = 950; // Over the save's other notices.

} // namespace

UnsavedQuitNotice LayOutUnsavedQuit(Object& root, std::string words) {
    using namespace Common::Popup;
    Object& layer = kit::Layer(root, "Notice", noticeDepth);
    kit::Dimmer(layer);
    // The words are moved away here, so nothing further down may read them.
    Object& panel = MessageDialog(layer, {"Quit_Unsaved_Title", nullptr, "mascots/hedgehog", kit::RibbonHue::Coral},
                                  std::move(words));
    panel.Add<kit::PopIn>();
    const MessageChoices choices = MessageButtons(panel, Localize("Quit_Unsaved_Quit"), Localize("Quit_Unsaved_Retry"));
    return {layer, panel, MessageText(panel), choices.leave, choices.stay};
}

} // namespace app
