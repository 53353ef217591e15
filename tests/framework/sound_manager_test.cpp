/*
 * Checks that the sound manager heeds its on and off switches, and that effects which have ended
 * or have no clip stop counting as live.
 */
#include "bare_app.h"

namespace {

using Sound = BareApp;

TEST_F(Sound, MusicAskedForWhileOffIsRemembered) {
    GLOBAL::bBGM = false;
    SoundMgr::Inst->PlayBGM(SOUND::BGM_GAME2);
    EXPECT_EQ(audio.Music(), "");
    GLOBAL::bBGM = true;
    SoundMgr::Inst->PlayBGM("");
    EXPECT_EQ(audio.Music(), "Sound/BGM/bgm2");
}

TEST_F(Sound, EitherSwitchSilencesEffects) {
    GLOBAL::bSFX = false;
    SoundMgr::CLICK();
    // With the global switch on again, only the settings' own flag can hold back the second click.
    GLOBAL::bSFX = true;
    SoundMgr::Inst->Init(QF::Manager::SoundSettings{.sfxActive = false});
    SoundMgr::CLICK();
    EXPECT_TRUE(audio.Played().empty());
}

TEST_F(Sound, FinishedAndMissingEffectsAreReaped) {
    SoundMgr::CLICK();
    SoundMgr::SFX("no such clip");
    // The missing clip counts as live too until it is reaped.
    EXPECT_EQ(std::tuple(SoundMgr::Inst->LiveEffectCount(), engine::LoggedErrorCount()), std::tuple(2, 1));
    Run(1.1f);
    EXPECT_EQ(SoundMgr::Inst->LiveEffectCount(), 0);
}

} // namespace
