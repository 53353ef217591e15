#include "framework/save/save_notices.h"

#include "engine/scene/time.h"
#include "engine/storage/save_file.h"
#include "framework/kit/kit.h"
#include "framework/sound/sound_manager.h"

namespace QF::Manager {
namespace {

using namespace engine;

constexpr int noticeDepth = 900;
constexpr float stripHeight = 84;

// Slides in from the top edge while writes fail. It takes no touches, since play goes on.
class FailureStrip : public Component {
public:
    explicit FailureStrip(const SaveFile& save) : save(save) {}

    void Update() override {
        shown = glm::clamp(shown + (save.IsFailing() ? 4 : -4) * Time::frameSeconds, 0.f, 1.f);
        object->position.y = glm::mix(stripHeight, -stripHeight / 2 - 6, Eased(Ease::OutBack, shown));
        object->opacity = shown;
    }

private:
    const SaveFile& save;
    float shown = 0;
};

void AddFailureStrip(Object& layer, const SaveFile& save) {
    Object& strip = layer.Child("SaveFailing", {.size = {702, stripHeight}, .anchor = anchor::top});
    strip.opacity = 0;
    strip.Add<Fill>(kit::cream, stripHeight / 2);
    strip.Child("Face", {.size = {-10, -10}, .stretch = Stretch::Both}).Add<Fill>(Rgb(0xD9574A), stripHeight / 2);
    kit::Icon(strip, "ui/badge_alert", {.at = {46, 0}, .size = {56, 56}, .anchor = anchor::left});
    kit::Label(strip, Localize("Save_Failing"), {.at = {28, 0}, .size = {580, 68}}, {26, white});
    strip.Add<FailureStrip>(save);
}

void ShowDamageNotice(Object& layer) {
    const kit::Notice notice = kit::HiddenNotice(layer, Localize("Save_Damaged_Title"), Localize("Save_Damaged"));
    Object& root = notice.object;
    root.GetInChildren<Touchable>()->swallowsGestures = true;
    notice.ok.Bind("TouchSaveNotice", root, [&root] {
        SoundMgr::CLICK();
        TweenFade(root, 0, 0.15f).Unscaled().OnComplete([&root] { root.Destroy(); });
    });
    root.SetActive(true);
}

} // namespace

void AddSaveNotices(Object& parent, const SaveFile& save) {
    Object& layer = kit::Layer(parent, "SaveNotices", noticeDepth);
    if (save.WasDamaged()) ShowDamageNotice(layer);
    AddFailureStrip(layer, save);
}

} // namespace QF::Manager
