#include "framework/save/save_notices.h"

#include "engine/scene/time.h"
#include "engine/storage/save_file.h"
#include "framework/kit/foot_strip.h"
#include "framework/kit/kit.h"
#include "framework/sound/sound_manager.h"

namespace QF::Manager {
namespace {

using namespace engine;

constexpr int noticeDepth = 900;
constexpr float stripHeight = 84;

std::string_view FailureText(SaveFault fault) {
    switch (fault) {
        case SaveFault::Folder: return "Save_FolderFailing";
        case SaveFault::NewerSave: return "Save_NewerFailing";
        default: return "Save_Failing";
    }
}

// Slides in from the bottom edge while writes fail, and says why. It takes no touches, since play goes on.
class FailureStrip : public Component {
public:
    FailureStrip(const SaveFile& save, Text& label, kit::FootStrip& place) : save(save), label(label), place(place) {}

    void Update() override {
        if (const SaveFault now = save.Fault(); now != SaveFault::None && now != fault) {
            fault = now;
            label.SetText(Localize(FailureText(fault)));
        }
        shown = glm::clamp(shown + (save.IsFailing() ? 4 : -4) * Time::frameSeconds, 0.f, 1.f);
        place.shown = Eased(Ease::OutBack, shown);
        object->opacity = shown;
    }

private:
    const SaveFile& save;
    Text& label;
    kit::FootStrip& place;
    SaveFault fault = SaveFault::Disk;
    float shown = 0;
};

void ShowNotice(Object& layer, std::string_view title, std::string_view message) {
    const kit::Notice notice = kit::HiddenNotice(layer, Localize(title), Localize(message));
    Object& root = notice.object;
    root.GetInChildren<Touchable>()->swallowsGestures = true;
    notice.ok.Bind("TouchSaveNotice", root, [&root] {
        SoundMgr::CLICK();
        TweenFade(root, 0, 0.15f).Unscaled().OnComplete([&root] { root.Destroy(); });
    });
    root.SetActive(true);
}

// Tells, once, that something in the save was mended, whenever in the run a reader finds it.
class MendedWatch : public Component {
public:
    explicit MendedWatch(const SaveFile& save) : save(save) {}

    void Update() override {
        if (told || !save.WasMended()) return;
        told = true;
        ShowNotice(*object, "Save_Mended_Title", "Save_Mended");
    }

private:
    const SaveFile& save;
    bool told = false;
};

void AddFailureStrip(Object& layer, const SaveFile& save) {
    Object& strip = layer.Child("SaveFailing", {.size = {702, stripHeight}, .anchor = anchor::bottom});
    strip.opacity = 0;
    strip.Add<Fill>(kit::cream, stripHeight / 2);
    strip.Child("Face", {.size = {-10, -10}, .stretch = Stretch::Both}).Add<Fill>(Rgb(0xD9574A), stripHeight / 2);
    kit::Icon(strip, "ui/badge_alert", {.at = {46, 0}, .size = {56, 56}, .anchor = anchor::left});
    Text& label = kit::Label(strip, Localize("Save_Failing"), {.at = {28, 0}, .size = {580, 68}}, {26, white});
    strip.Add<FailureStrip>(save, label, strip.Add<kit::FootStrip>());
}

} // namespace

void AddSaveNotices(Object& parent, const SaveFile& save) {
    Object& layer = kit::Layer(parent, "SaveNotices", noticeDepth);
    if (save.WasDamaged()) ShowNotice(layer, "Save_Damaged_Title", "Save_Damaged");
    layer.Add<MendedWatch>(save);
    AddFailureStrip(layer, save);
}

std::string CannotOpenText(const SaveUnreachable& refusal) {
    const std::string name = refusal.path.filename().string();
    if (refusal.owner.empty()) return Localize("Save_Unreachable_Shut", name);
    return Localize("Save_Unreachable_Owner", name, refusal.owner);
}

} // namespace QF::Manager
