/*
 * Plays one effect at a time per object: each public method picks an object, a place, a duration
 * and perhaps a sound, and Play restarts the object while EndEff hides it again when the time is
 * up.
 */
#include "housing/world/effects.h"

#include "framework/sound/sound_manager.h"
#include "global/global.h"

namespace Common::Eff {
namespace {

// These must outlast what the effects contain, or EndEff cuts it off: star sparkles live up to
// 0.58 seconds, fountain pieces up to 1.5.
constexpr float shortSeconds = 0.6f;
constexpr float longSeconds = 1.7f;

} // namespace

void scEffMgr::MoveRoomEff(engine::Vec2 at) {
    Play(*gMove, at, shortSeconds, SOUND::EFF_Move);
}

void scEffMgr::UnlockFurniture(engine::Vec2 at) {
    Play(*gUnlockLight, at, longSeconds, SOUND::EFF_UnlockLight);
}

void scEffMgr::UnlockFurnitureSp(engine::Vec2 at) {
    Play(*gUnlockLight_SP, at, longSeconds, SOUND::EFF_UnlockLight_SP);
}

void scEffMgr::UnlockRoom() {
    // Passing its own position keeps the effect where the layout put it.
    Play(*gUnlockRoom, gUnlockRoom->position, longSeconds, SOUND::EFF_UnlockRoom);
}

void scEffMgr::UnlockAnimal(engine::Vec2 at) {
    Play(*gUnlockAnimal, at, longSeconds);
}

void scEffMgr::GetStarEnd() {
    Play(*gStarEnd, gStarEnd->position, shortSeconds);
}

void scEffMgr::Play(engine::Object& effect, engine::Vec2 at, float seconds, std::string_view clip) {
    effect.SetActive(false); // Showing it starts it from the beginning.
    effect.MoveTo(at);
    effect.SetActive(true);
    StartRoutine(EndEff(effect, seconds));
    // UnlockAnimal and GetStarEnd pass no clip and stay silent here.
    if (!clip.empty()) QF::Manager::SoundMgr::SFX(clip);
}

engine::Routine scEffMgr::EndEff(engine::Ref<engine::Object> effect, float seconds) {
    co_await engine::Seconds(seconds);
    effect->SetActive(false);
}

// The routines end with the screen, and an effect left showing would play again at the next visit.
void scEffMgr::OnDisable() {
    for (engine::Object* effect : object->Children()) effect->SetActive(false);
}

} // namespace Common::Eff
