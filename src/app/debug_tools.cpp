/*
 * Builds the debug console's window and the small handle at the top that works it, under a root
 * that outlasts its scene. DebugTools joins the two: the console key and the handle's button both
 * lead to one DebugToolSwitch, which is given the window, and the window's request to share comes
 * back to ShareLogs.
 */
#include "app/debug_tools.h"

#include "engine/console/console.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "framework/debug/debug_commands.h"
#include "framework/debug/debug_switch.h"
#include "framework/kit/kit.h"
#include "framework/layout/lifetime.h"
#include "framework/locator/locator.h"
#include "platform/device.h"
#include "platform/providers/share_sheet.h"

using namespace engine;

namespace {

// Fits in the margin above every screen's own buttons.
class SlimButton : public Button {
public:
    // Just the object's bounds, with no margin around them that could cover a neighbouring button.
    Rect Area() const override { return object->Bounds(); }
};

} // namespace

void DebugTools::Awake() {
    Inst = this;
    GetInput().keyPressed.Connect(*this, [this](Key key) {
        // The switch is read at the key press, as AddDebugTools sets it only after this component
        // has been added.
        if (key == Key::Console) _switchButton->ToggleLogWindow();
    });
}

void DebugTools::ShareLogs() {
    // Read once, so that the subject and the text carry the same time.
    const std::string date = Now().Text();
    Orvane::Manager::Get<platform::ShareSheet>()->Share({
        .fileName = "Burrowick_Logs.txt",
        .fileBytes = LogText(),
        .subject = fmt::format("Burrowick Logs {0}", date),
        .text = fmt::format("Date: {0}\nOS Version: {1}\nDevice Type: Desktop\nDevice Model: {2}", date,
                            platform::OperatingSystem(), platform::DeviceModel()),
    });
}

void app::AddDebugTools(Object& scene) {
    Build(scene, "DebugTools", [](Object& root) {
        root.Add<QF::Util::Dontdestroy>();
        DebugTools& tools = root.Add<DebugTools>();
        Object& window = root.HiddenChild("LogWindow");
        window.Add<Console>(QF::Debug::commands).shareRequested.Connect(tools, &DebugTools::ShareLogs);

        const Place edge{.at = {0, -11}, .size = {160, 22}, .anchor = anchor::top};
        // One above the console's own depth, so that the handle stays over the open window.
        Object& handle = kit::Layer(root, "SwitchLayer", Console::depth + 1).Child("Switch", edge);
        handle.Add<Fill>(kit::lilac, edge.size.y);
        tools._switchButton = handle.Add<DebugToolSwitch>(window);
        handle.Add<SlimButton>().Bind("OnButtonClick", *tools._switchButton, &DebugToolSwitch::OnButtonClick);
    });
}
