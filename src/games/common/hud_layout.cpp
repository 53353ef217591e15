#include "games/common/hud_layout.h"

#include "engine/scene/world.h"
#include "framework/top_bar/top_bar.h"

namespace games {

using namespace engine;
using namespace kit;

namespace {

constexpr float cornerInset = margin + 44;
constexpr float upperRowY = -82, lowerRowY = -186;
constexpr float panelWidths[] = {310, 470, 490};
constexpr float counterGap = 8;

// The backdrop grows to cover a taller stage, and what stands in it has to grow along.
class FollowsBackdrop : public Component {
public:
    void LateUpdate() override { object->SetScale(StageSize().y / designStage.y); }
};

void AddCornerButtons(Object& hud, LevelController& controller) {
    IconButton(hud, "icons/home", {.at = {cornerInset, upperRowY}, .anchor = anchor::topLeft})
        .Bind("TouchHome", controller, &LevelController::TouchHome);
    IconButton(hud, "icons/retry", {.at = {cornerInset, lowerRowY}, .anchor = anchor::topLeft})
        .Bind("TouchRetry", controller, &LevelController::TouchRetry);
    IconButton(hud, "icons/settings", {.at = {-cornerInset, upperRowY}, .anchor = anchor::topRight})
        .Bind("TouchSetup", controller, &LevelController::TouchSetup);
}

void AddSkinButton(Object& hud) {
    auto& topBar = hud.Add<GameUIMgr>();
    Button& button = IconButton(hud, "icons/skin", {.at = {-cornerInset, lowerRowY}, .anchor = anchor::topRight})
                         .Bind("TouchChangeSkin", topBar, &GameUIMgr::TouchChangeSkin);
    Object& icon = *Face(button).Children().front();
    icon.size = {64, 64};
    topBar.skinbtn = icon.Add<scSkinBtn>();
    topBar.skinbtn->img = icon.Get<Image>();
}

void AddNotices(Object& screen, LevelController& controller) {
    Object& layer = Layer(screen, "Notices", depth::popups - 1);
    const Notice notReady = AdNotReadyNotice(layer);
    notReady.ok.Bind("TouchNotReady", controller, &LevelController::TouchNotReady);
    controller.gNotReady = notReady.object;
    const Notice loadError = HiddenNotice(layer, Localize("Level_Broken_Title"), Localize("Level_Broken"));
    loadError.ok.Bind("TouchLeave", controller, &LevelController::TouchLeave);
    controller.gLoadError = loadError.object;
}

} // namespace

Hud AddHud(Object& screen, LevelController& controller, const HudDef& def) {
    Object& root = Layer(screen, "Hud");
    root.Add<FadeIn>();
    AddCornerButtons(root, controller);
    if (def.hasSkin) AddSkinButton(root);

    const float width = panelWidths[def.counters - 1];
    Object& panel =
        *Icon(root, "ui/panel_top_bar", {.at = {0, -154}, .size = {width, 146}, .anchor = anchor::top}).object;
    Object& shelf = panel.Child("Shelf", {.at = {0, -12}, .size = {width - 44, 92}});
    const bool teal = def.hue == RibbonHue::Teal;
    Object& ribbon = *Icon(panel, teal ? "ui/ribbon_level_teal" : "ui/ribbon_level_coral", {.at = {0, 83}}).object;
    Text& level = Label(ribbon, "", {.at = {0, 9}, .size = {206, 48}}, Outlined(40, Rgb(teal ? 0x258F80 : 0xCF4A3F)));

    const float bottomRowY = def.aboveBanner ? bannerHeight + 56 : 78;
    controller.gSkip = TextButton(root, Localize("Level_Skip"),
                                  {.at = {-margin - 102, bottomRowY}, .size = {200, 97}, .anchor = anchor::bottomRight},
                                  {.hue = Hue::Sky, .icon = "icons/video", .rim = true})
                           .Bind("TouchLevelSkip", controller, &LevelController::TouchLevelSkip)
                           .object;
    AddNotices(screen, controller);
    return {root, shelf, level, bottomRowY};
}

Text& AddCounter(const Hud& hud, int index, int count, std::string_view icon, std::string caption) {
    const Vec2 room = hud.shelf.Size();
    const float width = (room.x - counterGap * (count - 1)) / count;
    Object& well =
        Well(hud.shelf, {.at = {(index - (count - 1) / 2.f) * (width + counterGap), 0}, .size = {width, room.y}});
    // A narrow well has its caption under both the icon and the number.
    const bool narrow = width < 170;
    const float iconSide = narrow ? 50 : 70, iconEnd = (narrow ? 10 : 18) + iconSide, textX = iconEnd / 2 - 4;
    Icon(well, icon, {.at = {iconEnd - iconSide / 2, narrow ? 13 : 0}, .size = Vec2(iconSide), .anchor = anchor::left});
    const float textWidth = width - iconEnd - 14;
    Label(well, std::move(caption), {.at = {narrow ? 0 : textX, -26}, .size = {narrow ? width - 16 : textWidth, 26}},
          smallText);
    Text& number = Label(well, "0", {.at = {textX, 12}, .size = {textWidth, 52}}, counterText);
    number.object->Add<PulseOnChange>();
    return number;
}

Object& AddMascot(Image& backdrop, std::string_view art, Vec2 feet, float height) {
    Object& scenery = backdrop.object->Child("Scenery");
    scenery.Add<FollowsBackdrop>();
    Object& mascot = scenery.Child("Mascot", {.at = feet});
    Icon(mascot, art, {.at = {0, height / 2}, .size = {2 * height, height}});
    Breathe(mascot, 0.02f);
    return mascot;
}

} // namespace games
