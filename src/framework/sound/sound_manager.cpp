/*
 * Plays one music track at a time and overlapping effects, each gated by the manager's settings
 * and a global flag. PlaySFX lists every voice with its end time, so that SetSFX_ON can reach
 * those still playing, and a routine started in Awake drops the ended ones.
 */
#include "framework/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "global/global.h"

namespace QF::Manager {
namespace {

constexpr const char* bgmPath = "Sound/BGM/";
constexpr const char* sfxPath = "Sound/SFX/";

} // namespace

void SoundMgr::Awake() {
    Inst = this;
    Schedule(ReapEffects());
}

void SoundMgr::PlayBGM(std::string_view name) {
    // The name is kept even while music is off, so a later call with an empty name plays it.
    if (!name.empty()) bgName = name;
    if (settings.bgmActive && GLOBAL::bBGM && !bgName.empty()) audio.PlayMusic(bgmPath + bgName, settings.bgmVolume);
}

void SoundMgr::StopBGM() {
    audio.StopMusic();
}

void SoundMgr::PlaySFX(std::string_view name) {
    if (name.empty() || !settings.sfxActive || !GLOBAL::bSFX) return;
    const std::string clip = sfxPath + std::string(name);
    // A 2.5 second clip started at 10 ends at 12.5. One of unknown length counts as ended at once.
    sfxObjects.push_back({.voice = audio.PlayEffect(clip, settings.sfxVolume),
                          .endsAt = engine::Time::Unscaled() + audio.ClipLength(clip).value_or(0)});
}

engine::Routine SoundMgr::ReapEffects() {
    while (true) {
        sfxObjects.remove_if([](const Effect& effect) { return effect.endsAt <= engine::Time::Unscaled(); });
        co_await engine::Seconds(1);
    }
}

void SoundMgr::SetBGM_ON(bool on) {
    settings.bgmActive = on;
    settings.bgmVolume = on ? 1 : 0;
    audio.SetMusicVolume(settings.bgmVolume);
}

void SoundMgr::SetSFX_ON(bool on) {
    settings.sfxActive = on;
    settings.sfxVolume = on ? 1 : 0;
    for (const Effect& effect : sfxObjects) audio.SetEffectVolume(effect.voice, settings.sfxVolume);
}

// The on flags decide: a volume in the record is overwritten with 1 or 0.
void SoundMgr::Init(std::optional<SoundSettings> record) {
    if (record) settings = *record;
    SetBGM_ON(settings.bgmActive);
    SetSFX_ON(settings.sfxActive);
}

void SoundMgr::BGM(std::string_view name) {
    if (Inst && !name.empty()) Inst->PlayBGM(name);
}

void SoundMgr::SFX(std::string_view name) {
    if (Inst) Inst->PlaySFX(name);
}

void SoundMgr::CLICK() {
    SFX(SOUND::SFX_BTN0);
}

} // namespace QF::Manager
