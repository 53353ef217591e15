#include "framework/kit/kit.h"
#include "global/global.h"
#include "housing/common/reveal.h"
#include "housing/tutorial/spotlight.h"
#include "housing/tutorial/tutorial.h"

namespace Common::Tuto {

using namespace engine;
using namespace housing;

namespace {

constexpr const char* nextButton = "NextTuto";
constexpr const char* playButton = "TouchPlay"; // Of the coin prompt.
const Color shade = WithAlpha(kit::dim, 0.5f);

struct Step {
    const char* textKey;
    const char* button;  // The one control that the step lets through.
    float spotlight = 0; // The radius of the light round it; with none the screen is not darkened.
    bool speaksAtTop = false;
};

// The levels pay 900 and 880 coins, the prices of pieces 1 and 2 of the first room.
constexpr Step steps[] = {
    {"TutorialWelcome", nextButton},
    {"TutorialEnterRoom", "TouchEditRoom:0", 260},
    {"TutorialBareRoom", nextButton},
    {"TutorialPickSpot", "TouchBuyBtn:1", 190},
    {"TutorialBuy", "TouchBuyBtn", 380},
    {nullptr, playButton},
    {"TutorialCoinsWon", "TouchBuyBtn:1", 190},
    {"TutorialBuyNow", "TouchBuyBtn", 380},
    {"TutorialStyles", "TouchConfirm", 0, true},
    {"TutorialStars", nextButton},
    {"TutorialStars", nextButton},
    {"TutorialNextSpot", "TouchBuyBtn:2", 190},
    {"TutorialBuy", "TouchBuyBtn", 380},
    {nullptr, playButton},
    {"TutorialCoinsWon", "TouchBuyBtn:2", 190},
    {"TutorialBuyNow", "TouchBuyBtn", 380},
    {"TutorialKeep", "TouchConfirm", 0, true},
    {nullptr, playButton},
};
static_assert(std::size(steps) == scTutoMgr::lastStep + 1);

std::string_view AllowedButton() {
    return steps[std::min(GLOBAL::iNewTutoIdx, scTutoMgr::lastStep)].button;
}

// During the tutorial the coin prompt comes without the popups' own dimming.
class PromptDimming : public Component {
public:
    void LateUpdate() override { Show(*object->Children().front(), AllowedButton() == playButton); }
};

Object& AddSpeech(Object& overlay, const Step& step) {
    const Place place = step.speaksAtTop ? Place{.at = {0, -204}, .anchor = anchor::top}
                                         : Place{.at = {0, kit::bannerHeight + 124}, .anchor = anchor::bottom};
    Object& speech = overlay.Child("Speech", place);
    speech.Add<kit::PopIn>();
    Object& board = *kit::Icon(speech, "ui/panel_top_bar", {.size = {706, 176}}).object;
    kit::Label(board, Localize(step.textKey), {.at = {82, 4}, .size = {484, 136}}, kit::bodyText.Sized(30));
    // At the top the mascot sits lower, its ears clear of the counters that are just then paying out.
    const float catRise = step.speaksAtTop ? -8 : 26;
    kit::Breathe(*kit::Icon(speech, "mascots/cat", {.at = {-262, catRise}, .size = {190, 210}}).object);
    return speech;
}

void AddNextButton(Object& speech, scTutoMgr& tutorial) {
    kit::TextButton(speech, Localize("TutorialNext"), {.at = {214, 122}, .size = {230, 96}}, {.rim = true})
        .Bind(nextButton, tutorial, [&tutorial] { tutorial.TouchSelectFurniture(0); });
}

Object& AddOverlay(Object& layer, Object& screen, const Step& step, scTutoMgr& tutorial) {
    Object& overlay = HiddenGroup(layer, "Step");
    if (step.button == std::string_view(nextButton)) {
        AddNextButton(AddSpeech(overlay, step), tutorial);
        return overlay;
    }
    Object& pointer = overlay.Child("Pointer");
    if (step.spotlight > 0) HiddenGroup(pointer, "Light", {}).Add<Spotlight>(step.spotlight).color = shade;
    // Off the middle, so that the words on the button can still be read.
    Object& hand = HiddenGroup(pointer, "Hand", {.anchor = {0.55f, -0.35f}});
    hand.order = 1;
    kit::HintHand(hand, {});
    pointer.Add<Pointer>(screen, step.button);
    if (step.textKey) AddSpeech(overlay, step);
    return overlay;
}

} // namespace

void AddTutorial(Object& lobby) {
    Object& root = lobby.Child("Tutorial", fillStage);
    scTutoMgr& tutorial = root.Add<scTutoMgr>();

    // Below the popups, so that the quit prompt can still be answered.
    Object& guard = kit::Layer(root, "Guard", kit::depth::popups - 10);
    guard.Add<Shield>(AllowedButton).swallowsGestures = true;
    HiddenGroup(guard, "Dimming").Add<Fill>(kit::dim);
    guard.Add<PromptDimming>();

    Object& overPopups = kit::Layer(root, "OverPopups", kit::depth::popups + 10);
    for (const Step& step : steps) {
        tutorial.gTuto.push_back(AddOverlay(step.textKey ? guard : overPopups, lobby, step, tutorial));
    }
}

} // namespace Common::Tuto
