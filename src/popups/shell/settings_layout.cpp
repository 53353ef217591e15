/*
 * Builds the settings dialog: two rows with switches, two link buttons and a close button, all
 * bound to one PopupConfig.
 */
#include "framework/kit/kit.h"
#include "popups/shell/settings.h"

namespace Common::Popup {
namespace {

using namespace engine;
using namespace kit;

// Lays out one option, with the icon on a tile at the left, then the name, then the switch. The
// switch is returned so that the caller can store and bind it.
Toggle& OptionRow(Object& panel, float y, const char* name, const char* icon, const char* tile) {
    Object& row = Well(panel, {.at = {0, y}, .size = {536, 124}});
    Icon(*Icon(row, tile, {.at = {-204, 0}, .size = {86, 84}}).object, icon, {.size = {50, 50}});
    Label(row, Localize(name), {.at = {-36, 2}, .size = {210, 54}}, headingText.Aligned(Align::Left));
    return Switch(row, {.at = {166, 0}});
}

} // namespace

void LayOutSettings(Object& root) {
    auto& popup = root.Add<PopupConfig>();
    Object& panel = Dialog(root, {.title = Localize("SettingsTitle"),
                                  .size = {612, 690},
                                  .at = {0, -40},
                                  .hue = RibbonHue::Sky,
                                  .peeker = Peeker::Fox});
    // Both switches are stored before the binds below, which reach them through the popup. The
    // rows are 142 apart and 124 high, which leaves a gap of 18.
    popup.gBgm = OptionRow(panel, 184, "SettingsMusic", "icons/music", "ui/face_square_lilac");
    popup.gSfx = OptionRow(panel, 42, "SettingsSound", "icons/sound", "ui/face_square_coral");
    popup.gBgm->Bind("TouchBgm", popup, &PopupConfig::TouchBgm);
    popup.gSfx->Bind("TouchSfx", popup, &PopupConfig::TouchSfx);

    TextButton(panel, Localize("SettingsRate"), {.at = {0, -104}, .size = {536, 106}}, {.icon = "icons/heart"})
        .Bind("TouchRate", popup, &PopupConfig::TouchRate);
    TextButton(panel, Localize("SettingsMoreGames"), {.at = {0, -230}, .size = {536, 106}},
               {.hue = Hue::Sky, .icon = "icons/more_games"})
        .Bind("TouchMoregame", popup, &PopupConfig::TouchMoregame);
    // Closing has nothing to save, since each switch touch has already saved the options.
    CloseButton(panel).Bind("TouchClose", popup, &PopupConfig::TouchClose);
}

} // namespace Common::Popup
