/*
 * Runs the fish to catch and the obstacles that appear as the catch grows. SetActivation fades and
 * disables a piece until the count reaches its idx. A caught fish reports its place, raises the
 * score and perishes; one that leaves the field ends the game.
 */
#include "games/pillar/items.h"

#include "engine/tween/tween.h"
#include "framework/framework.h"
#include "games/pillar/ball.h"
#include "games/pillar/level_field.h"
#include "games/pillar/pictures.h"

namespace pillar {

void Perishable::Perish() {
    // The particles move to the parent first, or they would go with the object.
    if (particlePart) particlePart->LeaveIn(*object->Parent());
    if (destroyFX) Play(*destroyFX, *object);
    object->Destroy();
}

void StagedPiece::SetActivation(int iCnt) {
    // With idx 3, a count of 2 leaves the piece faint and disabled, and 3 brings it in. A piece
    // with idx 0 is never touched.
    if (idx == 0) return;
    const bool active = iCnt >= idx;
    // Asked before the body is enabled below, so the punch plays only when the piece comes in, not
    // at every later count.
    if (active && !rigid->IsEnabled()) engine::PunchScale(*spr->object, 0.35f, 0.4f);
    spr->color = engine::WithAlpha(tint, active ? 1 : 0.5f);
    rigid->SetEnabled(active);
}

} // namespace pillar

namespace Game {

void ItemBehavior::Start() {
    levelTransform = pillar::LevelField::current->GetLevelTransform();
    if (pillar::IsSkinChosen()) spr->SetArt("FMP_SKIN/Egg_0" + std::to_string(Utils::RandomRange(1, 6)));
    object->SetScale(Utils::RandomRange(scaleMin, scaleMax));
    SetActivation(0);
}

void ItemBehavior::ProcessCollision(const engine::Collider2D& other) {
    if (!pillar::LevelField::IsPlaying() || !PlayerBehavior::Of(other)) return;
    // The place is read and sent out while the fish still exists; destroying it comes last.
    pillar::LevelField::current->itemCaught.Emit(object->WorldPosition());
    pillar::LevelField::current->IncreaseClearScore(1);
    SoundMgr::SFX(obtainSoundKey);
    DestroySelf();
}

void ItemBehavior::FixedUpdate() {
    if (levelTransform && pillar::HasLeftField(*object, *levelTransform)) pillar::LevelField::current->GameOver();
}

void ObstacleBehavior::Start() {
    if (pillar::IsSkinChosen()) spr->SetArt("FMP_SKIN/Blade_Skin_01");
    SetActivation(0);
}

} // namespace Game
