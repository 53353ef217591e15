#include "engine/render/view.h"
#include "games/common/hud_layout.h"
#include "games/pillar/game_control.h"
#include "games/pillar/pictures.h"
#include "global/global.h"

namespace pillar {
namespace {

using namespace engine;

// In the first levels, a hand shows which half to hold until the player holds one.
class TouchHint : public Component {
public:
    explicit TouchHint(LevelField& field) : field(field) {}

    Ref<Object> hint;

    void Update() override {
        constexpr int hintedLevels = 3;
        const bool early = GLOBAL::iSelectLevel < hintedLevels && LevelField::IsPlaying() && field->clearScore == 0;
        const bool released = early && field->paddle->IsReleased();
        // A new level, or a new try, holds its plank until the start slide closes: the hint starts afresh there.
        held = released && (held || field->leftPillar->IsPressed() || field->rightPillar->IsPressed());
        const bool wanted = released && !held;
        if (wanted == shown) return;
        shown = wanted;
        KillTweens(*this);
        if (wanted) return Show();
        if (!LevelField::IsPlaying()) return hint->SetActive(false);
        TweenFade(*hint, 0, 0.25f).OwnedBy(*this).OnComplete([this] { hint->SetActive(false); });
    }

private:
    void Show() {
        const auto* firstFish = field->camera->object->GetInChildren<Game::ItemBehavior>();
        const bool leftwards = firstFish && firstFish->object->WorldPosition().x < field->ball->object->position.x;
        hint->position.x = leftwards ? -110 : 90;
        hint->SetActive(false); // Shown afresh, it fades in.
        hint->SetActive(true);
    }

    Ref<LevelField> field;
    bool held = false, shown = false;
};

void AddTouchHint(Object& hud, LevelField& field) {
    Object& hint = hud.HiddenChild("TouchHint", {.at = {0, -90}});
    hint.Add<kit::FadeIn>();
    kit::HintHand(hint, {});
    AddHoldWords(hint, {0, -175}, 200);
    hud.Add<TouchHint>(field).hint = hint;
}

// A caught item leaps out of its bubble and flies to the counter.
void FlyToCounter(Object& hud, const Object& counter, Vec2 from) {
    constexpr float seconds = 0.5f;
    Object& flyer = *kit::Icon(hud, ItemIconArt(IsSkinChosen()), {.at = from}).object;
    const Vec2 to = StagePoint(counter);
    TweenMoveX(flyer, to.x, seconds).With(Ease::InSine);
    TweenMoveY(flyer, to.y, seconds).With(Ease::InBack).OnComplete([&flyer] { flyer.Destroy(); });
}

FMPObjectiveSetter& AddObjective(const games::Hud& hud, LevelField& field) {
    auto& setter = hud.root.Add<FMPObjectiveSetter>();
    setter.levelText = hud.level;
    setter.objectiveText = games::AddCounter(hud, 0, 1, ItemIconArt(false), Localize("Flumpet_ToCatch"));
    Object& well = *setter.objectiveText->object->Parent();
    Object& icon = *well.Children().front();
    setter.gNomal = icon;
    setter.gCute = kit::Icon(well, ItemIconArt(true), {icon.position, icon.size, icon.anchor}).object;
    field.itemCaught.Connect(setter, [&root = hud.root, &icon, &field](Vec2 place) {
        FlyToCounter(root, icon, field.camera->ToStage({place, 0}));
    });
    return setter;
}

} // namespace

Game::GameControl& LayOutScreen(Object& root) {
    // The field wakes before the controller, which starts a level as soon as it is enabled.
    auto& field = root.Child("Field").Add<LevelField>();
    LayOutLevelField(field);
    auto& control = root.Child("GameControl").Add<Game::GameControl>();
    control.field = field;

    const games::Hud hud = games::AddHud(root, control, {.hasSkin = true});
    control.gUiCamera = hud.root;
    control.objectiveSetter = AddObjective(hud, field);
    AddTouchHint(hud.root, field);
    control.object->BringToFront();
    return control;
}

} // namespace pillar
