/*
 * Ties each popup id of a level to the function that lays it out, and builds the two banners that
 * are simple enough to need no component of their own. It also listens for a change of skin, and
 * starts the current game again if its table row asks for that.
 */
#include "popups/level/level_popups.h"

#include "engine/scene/world.h"
#include "framework/kit/kit.h"
#include "framework/top_bar/top_bar.h"
#include "popups/game_list/game_list.h"
#include "popups/games/game_table.h"
#include "popups/level/clear_slide.h"
#include "popups/level/fail_slide.h"
#include "popups/level/prompt_slides.h"
#include "popups/level/start_slide.h"

namespace Common::Popup {

using namespace engine;
using namespace kit;
using QF::Global::DEFINE::POPUP;

namespace {

void LayOutClearBanner(Object& root) {
    root.Add<BasePopup>();
    Icon(root, "ui/glow", {.at = {0, 110}, .size = {620, 620}}).color.a = 0.6f;
    // The middle star comes last so that it lies over the other two.
    for (const int side : {-1, 1, 0}) {
        const float size = side == 0 ? 190 : 140;
        Object& star =
            *Icon(root, "icons/star", {.at = {side * 165, side == 0 ? 220 : 178}, .size = Vec2(size)}).object;
        // Tilts the outer stars opposite ways, by 16 and -16 degrees, and leaves the middle one
        // upright.
        star.rotation.z = side * -16;
        // From left to right the values are 0.13, 0.25 and 0.37, whatever the order in which the
        // stars are made.
        star.Add<PopIn>(0.25f + 0.12f * side);
    }
    Ribbon(root, Localize("Banner_Clear"), {.at = {0, 50}, .size = {660, 0}});
    Twinkles(root, {.at = {0, 140}, .size = {640, 340}}, 10);
}

void LayOutFailBanner(Object& root) {
    root.Add<BasePopup>();
    // Ribbon returns its text; the parent is taken so that the band tilts along with the words.
    Object& ribbon =
        *Ribbon(root, Localize("Banner_Fail"), {.at = {0, 70}, .size = {620, 0}}, RibbonHue::Sky).object->Parent();
    TweenRotate(ribbon, {0, 0, -5}, 0.6f).With(Ease::OutBounce).Delay(0.25f).Unscaled();
}

} // namespace

void RegisterLevelPopups() {
    RegisterPopup(POPUP::POPUP_GAME_NEW, LayOutGameList);
    RegisterPopup(POPUP::SLIDE_LEVEL, LayOutStartSlide);
    RegisterPopup(POPUP::POPUP_CLEAR, LayOutClearBanner);
    RegisterPopup(POPUP::POPUP_FAILED, LayOutFailBanner);
    RegisterPopup(POPUP::SLIDE_LEVEL_CLEAR, LayOutClearSlide);
    RegisterPopup(POPUP::SLIDE_LEVEL_FAIL, LayOutFailSlide);
    RegisterPopup(POPUP::SLIDE_RETRY, LayOutRetrySlide);
    RegisterPopup(POPUP::SLIDE_QUITTHEGAME, LayOutQuitSlide);
    RegisterPopup(POPUP::SLIDE_OUTOFMOVES, LayOutOutOfMovesSlide);
    RegisterPopup(POPUP::POPUP_TUTO_RETRY, LayOutTutorialRetrySlide);
    // Tied to the root of the world, not to a popup, so it keeps working while popups come and go.
    // The game is looked up at each signal, so the one then current is restarted.
    GameUIMgr::skinChanged.Connect(World::Current().Root(), [] {
        if (CurrentGame().restartsForSkin) CurrentGame().calls.start();
    });
}

} // namespace Common::Popup
