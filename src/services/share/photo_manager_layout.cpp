/*
 * Builds the titles that appear in photos and the toast that reports a share. The titles hang
 * below the scenery, the same object the capture starts from, which is what brings them into the
 * picture.
 */
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/kit/kit.h"
#include "services/share/photo_manager.h"
#include "services/share/screen_capture.h"

namespace QF::Platform {
namespace {

using namespace engine;

constexpr int titleDepth = 50; // Over the lobby, under its popups.
constexpr TextStyle nameStyle{
    .size = 84, .color = Rgb(0xFFF6E5), .outline = Rgb(0xD9574A), .outlineWidth = 9, .drop = 5};
constexpr TextStyle mottoStyle{.size = 30, .outline = Rgb(0x5B4236), .outlineWidth = 5, .drop = 2};
// One for each entry of SocialMgr::gTitle and in its order, since the loop below uses one index
// for both.
constexpr const char* mottoes[] = {"with puzzles", "퍼즐 게임이 가득한 대저택", "с головоломками"};

} // namespace

SocialMgr& AddSocialMgr(Object& scenery) {
    Object& titles = scenery.Child("PhotoTitles");
    titles.Add<Canvas>(titleDepth);
    // makePostImage reaches this component through its Inst, so it has to exist before the first
    // photo.
    titles.Add<Util::ScreenCaptureMgr>();

    SocialMgr& manager = titles.Add<SocialMgr>();
    manager.captureTargetCamera = scenery;
    for (std::size_t language = 0; language < manager.gTitle.size(); ++language) {
        // Hidden until BeginCapture activates the one for the current language.
        Object& title = titles.HiddenChild("Title", {.at = {0, 486}});
        title.Child("Name", {.size = {600, 110}}).Add<Text>("Burrowick", nameStyle);
        title.Child("Motto", {.at = {0, -68}, .size = {600, 44}}).Add<Text>(mottoes[language], mottoStyle);
        manager.gTitle[language] = title;
    }
    return manager;
}

// Apart from the scenery, so that no later photo shows it.
void ShowShareNotice(std::string words, bool shared) {
    Object* layer = FindObject("ShareNotices");
    // The first notice creates the layer; later ones find it by name and reuse it.
    if (!layer) layer = &kit::Layer(CreateObject("Notices"), "ShareNotices", kit::depth::overlay);
    kit::Toast(*layer, std::move(words), shared ? "icons/photo" : "ui/badge_alert");
}

} // namespace QF::Platform
