/*
 * Takes the photo with the game's title showing and hands it to a share function. BeginCapture
 * shows the title and starts a routine that waits, reads the picture, waits again, shares it if a
 * target was given and hides the title. bStart stays set for that whole run and turns further
 * requests away. The picture is kept afterwards, so SharePhoto can send it without a new capture.
 */
#include "services/share/photo_manager.h"

#include "engine/text/localization.h"
#include "framework/achievements/achievement_manager.h"
#include "global/global.h"
#include "platform/folders.h"
#include "services/share/screen_capture.h"
#include "services/share/share_utils.h"

namespace QF::Platform {
namespace {

// In the order of the titles.
struct Wording {
    const char* invitation;
    const char* appTitle;   // With a new picture, for the two named apps.
    const char* sheetTitle; // With a new picture, for the share sheet.
};
constexpr Wording wordings[] = {
    {"Animals are waiting in the mansion!", "Burrowick : with puzzles", "Burrowick : with puzzles"},
    {"저택에서 동물들이 기다리고 있어요!", "퍼즐 게임이 가득한 Burrowick :  대저택 키우기",
     "퍼즐 게임이 가득한 Burrowick :  대저택 키우기"},
    {"Животные ждут в особняке!", "Burrowick : with puzzles", "Burrowick с головоломками"},
};

int Language() {
    // Indexes both wordings and gTitle, so the two must keep the same order.
    return GLOBAL::sLocale == "Korean" ? 1 : GLOBAL::sLocale == "Russian" ? 2 : 0;
}

bool IsNamedApp(int target) {
    return target == SocialMgr::facebook || target == SocialMgr::twitter;
}

} // namespace

void SocialMgr::BeginCapture(std::optional<int> shareTarget) {
    if (bStart || !IsLive()) return;
    bStart = true;
    gTitle[Language()]->SetActive(true);
    StartRoutine(GetScreenshot(shareTarget));
}

engine::Routine SocialMgr::GetScreenshot(std::optional<int> shareTarget) {
    co_await engine::Seconds(0.05f);
    makePostImage();
    co_await engine::Seconds(0.1f);
    if (shareTarget) {
        const Wording& wording = wordings[Language()];
        Post(*shareTarget, IsNamedApp(*shareTarget) ? wording.appTitle : wording.sheetTitle);
    }
    HideTitle();
}

void SocialMgr::makePostImage() {
    const auto area = [](engine::Vec2 screen) {
        const float vertical = screen.y / referenceHeight;
        const float smaller = std::min(screen.x / referenceWidth, vertical);
        const engine::Vec2 extent = _baseCaptureExtent;
        // The width follows the smaller scale and the height the vertical one. On a 750 x 1334
        // screen both scales are 1: the corner is (375 - 350, 667 - 350) = (25, 317) and the size
        // 700 x 910. At 375 x 1334 the smaller scale is 0.5, which gives a width of 350 and the
        // same height.
        return Util::PixelArea{.corner = screen / 2.f - extent * engine::Vec2(smaller, vertical),
                               .size = {2 * extent.x * smaller, 2.6f * extent.y * vertical}};
    };
    textureForPost = std::make_shared<engine::Picture>(Util::ScreenCaptureMgr::Inst->GetPartialScreenshot(
        Util::CaptureMethod::RenderToTex_Synch, area, captureTargetCamera.Get()));
    // Both pointers share one picture. A later capture makes a new one, so whoever still holds the
    // old pointer keeps an unchanged photo.
    GLOBAL::ScreenShot = textureForPost;
}

void SocialMgr::HideTitle() {
    // Clearing the flag in the same step lets both the routine and OnDisable call this: the title
    // is hidden once, and without a capture nothing happens.
    if (std::exchange(bStart, false)) gTitle[Language()]->SetActive(false);
}

void SocialMgr::SharePhoto(int target) {
    Post(target, IsNamedApp(target) ? "Burrowick" : wordings[Language()].invitation);
}

void SocialMgr::Post(int target, const std::string& words) const {
    // Null before the first capture, empty when nothing could be drawn. In both cases no share
    // starts and FinishedSharing is not called.
    if (!textureForPost || textureForPost->Empty()) return;
    using namespace ::Common::Share::ShareUtils;
    const auto share = target == facebook ? ShareFacebook : target == twitter ? ShareTwitter : ShareNormal;
    // The same words serve as subject and as text.
    share(words, words, *textureForPost, FinishedSharing);
}

// Only a share that happened counts. Either way the player is told, without being stopped.
void SocialMgr::FinishedSharing(platform::ShareResult result, const std::string& targetName) {
    if (result == platform::ShareResult::NotShared) return ShowShareNotice(engine::Localize("ShareFailed"), false);
    Manager::AchievementMgr::Inst->ReportAchievement(DEFINE::ACHIEVEMENT_TYPE::SHARE, 0, 1);
    ShowShareNotice(engine::Localize("ShareDone", platform::ShownPath(targetName)), true);
}

} // namespace QF::Platform
