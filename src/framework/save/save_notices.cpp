#include "framework/save/save_notices.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/storage/save_file.h"
#include "framework/kit/foot_strip.h"
#include "framework/kit/kit.h"
#include "framework/sound/sound_manager.h"

namespace QF::Manager {
namespace {

using namespace engine;

constexpr int noticeDepth = 900;

// The words for each fault: on the strip while play goes on, and in the notice of a quit that would leave play
// unsaved. The first row stands for any other; a fault that does not stop saving holds no quit, and has no words
// for one.
struct FaultWords {
    SaveFault fault;
    const char* strip;
    const char* quit;
};
constexpr FaultWords faultWords[] = {
    {SaveFault::Disk, "Save_Failing", "Quit_Unsaved_Disk"},
    {SaveFault::Folder, "Save_FolderFailing", "Quit_Unsaved_Folder"},
    {SaveFault::PathTooLong, "Save_PathFailing", "Quit_Unsaved_Path"},
    {SaveFault::NewerSave, "Save_NewerFailing", "Quit_Unsaved_Newer"},
    {SaveFault::InUse, "Save_InUseFailing", "Quit_Unsaved_InUse"},
    {SaveFault::NotAFile, "Save_NotAFileFailing", "Quit_Unsaved_NotAFile"},
    {SaveFault::Replaced, "Save_ReplacedFailing", "Quit_Unsaved_Replaced"},
    {SaveFault::HeldByAnother, "Save_HeldFailing", "Quit_Unsaved_Held"},
    {SaveFault::NoRoomToMend, "Save_NoRoomToMend", nullptr},
};

std::string Words(const SaveFile& save, const char* FaultWords::*where) {
    const auto row = std::ranges::find(faultWords, save.Fault(), &FaultWords::fault);
    const char* key = row != std::end(faultWords) && (*row).*where ? (*row).*where : faultWords[0].*where;
    return Localize(key, save.FaultPath().filename().string()); // Only a fault that concerns a file names it.
}

std::string FailureText(const SaveFile& save) {
    return Words(save, &FaultWords::strip);
}

// Slides in from the bottom edge while writes fail, or the mending waits, and says why. It takes no touches, since
// play goes on.
class FailureStrip : public Component {
public:
    FailureStrip(const SaveFile& save, Text& label, kit::FootStrip& place) : save(save), label(label), place(place) {}

    void Update() override {
        const SaveFault now = save.Fault();
        if (now != SaveFault::None && now != fault) {
            fault = now;
            label.SetText(FailureText(save));
        }
        shown = glm::clamp(shown + (now != SaveFault::None ? 4 : -4) * Time::frameSeconds, 0.f, 1.f);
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

void ShowNotice(Object& layer, std::string_view title, const std::string& message) {
    const kit::Notice notice = kit::HiddenNotice(layer, Localize(title), message);
    Object& root = notice.object;
    root.GetInChildren<Touchable>()->swallowsGestures = true;
    notice.ok.Bind("TouchSaveNotice", root, [&root] {
        SoundMgr::CLICK();
        TweenFade(root, 0, 0.15f).Unscaled().OnComplete([&root] { root.Destroy(); });
    });
    root.SetActive(true);
}

// Tells, once, that something in the save was mended, whenever in the run a reader finds it, as soon as the file as
// found is safe; and that another program put a save in this one's place, once that is kept.
class SaveWatch : public Component {
public:
    explicit SaveWatch(const SaveFile& save) : save(save) {}

    void Update() override {
        if (!toldMended && save.WasMended() && save.KeptAsFound()) {
            toldMended = true;
            ShowNotice(*object, "Save_Mended_Title", Localize("Save_Mended"));
        }
        if (const auto& incoming = save.SetAsideIncoming(); incoming && incoming != toldIncoming) {
            toldIncoming = incoming;
            ShowNotice(*object, "Save_Incoming_Title",
                       Localize("Save_Incoming", SaveFile::fileName, incoming->filename().string()));
        }
    }

private:
    const SaveFile& save;
    bool toldMended = false;
    std::optional<std::filesystem::path> toldIncoming;
};

void AddFailureStrip(Object& parent, const SaveFile& save) {
    kit::FootStrip& place = kit::AddFootStrip(kit::Layer(parent, "SaveStrip", kit::depth::footStrip), "SaveFailing",
                                              kit::cream, Rgb(0xD9574A));
    Object& strip = *place.object;
    strip.opacity = 0;
    kit::Icon(strip, "ui/badge_alert", {.at = {46, 0}, .size = {56, 56}, .anchor = anchor::left});
    Text& label = kit::Label(strip, Localize("Save_Failing"), {.at = {28, 0}, .size = {580, 68}}, {26, white});
    strip.Add<FailureStrip>(save, label, place);
}

} // namespace

void AddSaveNotices(Object& parent, const SaveFile& save) {
    Object& layer = kit::Layer(parent, "SaveNotices", noticeDepth);
    if (save.WasDamaged()) ShowNotice(layer, "Save_Damaged_Title", Localize("Save_Damaged"));
    layer.Add<SaveWatch>(save);
    AddFailureStrip(parent, save);
}

std::string UnsavedQuitText(const SaveFile& save) {
    return Words(save, &FaultWords::quit);
}

std::string CannotOpenText(const SaveUnreachable& refusal) {
    const std::string name = refusal.path.filename().string();
    switch (refusal.cause) {
        case SaveUnreachable::Cause::NotAFile: return Localize("Save_Unreachable_NotAFile", name);
        case SaveUnreachable::Cause::InUse: return Localize("Save_Unreachable_InUse", name);
        case SaveUnreachable::Cause::Unreadable: return Localize("Save_Unreachable_Unreadable", name);
        case SaveUnreachable::Cause::Shut: break;
    }
    if (refusal.owner.empty()) return Localize("Save_Unreachable_Shut", name);
    return Localize("Save_Unreachable_Owner", name, refusal.owner);
}

} // namespace QF::Manager
