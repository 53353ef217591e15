#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/statics.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"
#include "platform/providers/share_sheet.h"

namespace QF::Global::GLOBAL {
// The latest photo; null before the first.
inline auto& ScreenShot = engine::Static<std::shared_ptr<const engine::Picture>>();
} // namespace QF::Global::GLOBAL

namespace QF::Platform {

// Takes the photo mode's picture, with the game's title across it, and shares it.
class SocialMgr : public engine::Component {
public:
    static constexpr int facebook = 0, twitter = 1; // Any other target is the system's share sheet.

    static inline engine::Ref<SocialMgr> Inst;

    engine::Ref<engine::Object> captureTargetCamera;   // The picture shows what is below this object.
    std::array<engine::Ref<engine::Object>, 3> gTitle; // For most languages, for Korean and for Russian.

    void Awake() override { Inst = this; }
    void OnDisable() override { HideTitle(); }

    // The picture is in GLOBAL::ScreenShot 0.05 s later. A request during a capture is ignored.
    void GetPhoto() { BeginCapture(std::nullopt); }
    void SavePhoto() {}
    // Shares the latest picture.
    void SharePhoto(int target);
    // Takes a new picture and shares that.
    void Share(int target) { BeginCapture(target); }

private:
    static constexpr float referenceWidth = 750, referenceHeight = 1334;
    static constexpr engine::Vec2 _baseCaptureExtent{350, 350}; // Half the width, and the height below the middle.

    void BeginCapture(std::optional<int> shareTarget);
    engine::Routine GetScreenshot(std::optional<int> shareTarget);
    void makePostImage();
    void HideTitle();
    void Post(int target, const std::string& words) const;
    static void FinishedSharing(platform::ShareResult result, const std::string& targetName);

    bool bStart = false; // A capture is running.
    std::shared_ptr<const engine::Picture> textureForPost;
};

// Makes all that is below `scenery` the subject of photos, and adds the hidden titles in front of it.
SocialMgr& AddSocialMgr(engine::Object& scenery);

// Says in passing, over every screen and never in a photo, how a share went.
void ShowShareNotice(std::string words, bool shared);

} // namespace QF::Platform
