/*
 * Holds the behaviour behind the kit's screens: starting a level, culling a level list, loading a
 * backdrop, resetting tutorials and building catalogue items. The components don't call each
 * other; they meet through globals such as LevelProfile::main and through the signals and
 * references that the layout code wires up.
 */
#include "games/match3/tools/kit_components.h"

#include <algorithm>

#include "engine/render/view.h"
#include "engine/scene/scenes.h"
#include "framework/framework.h"
#include "games/common/panel.h"
#include "games/match3/level_runner.h"
#include "global/match3_state.h"

namespace match3 {

void StarLevelButton::OnClick() {
    // UIServer::ShowPage ignores requests during a panel animation, so without the first test the
    // level could start while its page stayed hidden. _bClick blocks a repeat until OnLevelChosen
    // clears it.
    if (games::CPanel::uiAnimation > 0 || _bClick || !LevelProfile::main) return;
    starting.Emit();
    LevelTest::Inst->PlayCurrentProfile();
    _bClick = true;
}

void LevelMapOptimizer::Awake() {
    scrollRect = object->Get<engine::ScrollView>();
    for (LevelButton* level : object->GetAllInChildren<LevelButton>(true)) levels.push_back(level);
}

void LevelMapOptimizer::LateUpdate() {
    if (!culledAt)
        for (const auto& level : levels) level->ShowItIfItCurrentLevel();
    // An empty culledAt equals no offset, so the first pass after enabling does the culling even
    // if the list has not moved.
    if (std::exchange(culledAt, scrollRect->Offset()) == scrollRect->Offset()) return;
    // With a stage 1000 high and the default offset, reach is 550: a button at 540 stays and one
    // at 560 is hidden.
    const float reach = engine::StageSize().y / 2 + offset;
    for (const auto& level : levels) level->object->SetActive(std::abs(level->object->WorldPosition().y) < reach);
}

void scBgStage::Awake() {
    gobgStage = Utils::LoadPrefabQZ(fmt::format("ingame/UI/bg_stage00{}", scGlobal::iSelectStage));
    if (gobgStage) gobgStage->SetParent(*object);
}

void scTutorial::Start() {
    scGlobal::bShow_Tutorial = {{1, false}, {3, false}, {5, false}, {6, false}};
}

void scTutorialLevel::Start() {
    for (const auto* overlays : {&goTutorial, &goTutorialMap})
        for (const auto& overlay : *overlays) overlay->SetActive(false);
}

void FieldCamera::Awake() {
    main = this;
    engine::Camera& camera = *object->Get<engine::Camera>();
    camera.target = {0, 7, 0};
    camera.SetOrthographicSize(defaultFOV);
}

void ContentAssistant::OnEnable() {
    content.clear();
    // For a duplicate name the later entry wins.
    for (const Item& entry : cItems) content[entry.name] = entry.item;
}

engine::Object* ContentAssistant::GetItem(const std::string& name, engine::Vec3 position) const {
    const auto entry = content.find(name);
    if (entry == content.end()) return nullptr;
    engine::Object& item = engine::Build(engine::World::Current().GetScenes().Active(), name, entry->second);
    item.position = position;
    return &item;
}

} // namespace match3

void QZ::UI::Btn::scExitBtn::OnPress(bool pressed) {
    _gBtnUp->SetActive(!pressed);
    _gBtnDown->SetActive(pressed);
}
