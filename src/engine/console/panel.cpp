/*
 * Runs an ImGui window as part of the game's scene. Input arrives between updates: surfaces over
 * the sheet note presses and the wheel, and signals queue keys and text. Update then hands it all
 * to ImGui, runs the widgets and passes the finished context to the picture. Each panel has a
 * context of its own, made current before any ImGui call. Named buttons also get a scene object
 * laid over them, so the game's side can find them.
 */
#include "engine/console/panel.h"

#include <imgui.h>

#include <algorithm>

#include "engine/console/panel_look.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

// ImGui looks its keys up in KeysDown through this table, so FeedInput can index that array with
// the engine's own key numbers.
constexpr std::pair<ImGuiKey, Key> keyMap[] = {{ImGuiKey_Enter, Key::Enter},    {ImGuiKey_Backspace, Key::Backspace},
                                               {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Tab, Key::Tab},
                                               {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
                                               {ImGuiKey_UpArrow, Key::Up},     {ImGuiKey_DownArrow, Key::Down},
                                               {ImGuiKey_Home, Key::Home},      {ImGuiKey_End, Key::End}};

std::shared_ptr<ImGuiContext> NewContext() {
    std::shared_ptr<ImGuiContext> context(ImGui::CreateContext(&PanelFont()), ImGui::DestroyContext);
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui saves no window settings to disk.
    io.IniFilename = nullptr;
    io.DeltaTime = Time::frameSeconds;
    io.ConfigInputTextCursorBlink = false;
    for (const auto& [theirs, ours] : keyMap) io.KeyMap[theirs] = static_cast<int>(ours);
    StylePanel(ImGui::GetStyle());
    return context;
}

// ImGui measures from the sheet's top left corner, downwards.
void CoverItem(Object& object, ImVec2 topLeft, ImVec2 size) {
    // Places go by their centre with y upwards. An item at 10, 20 of size 100 by 40 gets its
    // centre at 60, -40.
    object.SetPlace(
        {.at = {topLeft.x + size.x / 2, -topLeft.y - size.y / 2}, .size = {size.x, size.y}, .anchor = anchor::topLeft});
}

} // namespace

// Takes the fingers that land on the panel, and tells ImGui of them as its mouse button.
template <typename Base>
class Panel::Surface : public Base {
public:
    explicit Surface(Panel& panel) : panel(panel) { this->swallowsGestures = true; }

    Rect Area() const override { return this->object->Bounds(); }
    bool TakesDrags() const override { return true; }
    void OnPress(const Finger&) override { panel->held = true; }
    void OnHold(const Finger&) override {}
    // Hold and release are emptied on purpose. With a Button as the base, the click then comes
    // from ImGui alone and not a second time from the button.
    void OnRelease(const Finger&) override {}
    void OnWheel(float notches) override { panel->wheel += notches; }

private:
    Ref<Panel> panel;
};

Panel::Panel(PanelSettings settings, std::function<void()> widgets)
    : settings(std::move(settings)), widgets(std::move(widgets)) {}

Panel::~Panel() = default;

void Panel::Awake() {
    canvas = object->HiddenChild("Panel");
    canvas->Add<Canvas>(settings.depth);
    sheet = canvas->Child("Sheet", settings.area);
    picture = sheet->Add<PanelPicture>();
    cover = sheet->Child("Cover", fillParent);
    cover->Add<Surface<Touchable>>(*this);

    GetInput().keyPressed.Connect(*this, [this](Key key) {
        // Keys are queued only while the panel is live, so nothing pressed while it is closed
        // turns up later.
        if (IsLive()) keys.push_back(key);
    });
    GetInput().textTyped.Connect(*this, [this](const std::string& text) {
        if (IsLive()) typed += text;
    });
}

void Panel::OnEnable() {
    canvas->SetActive(true);
}

void Panel::OnDisable() {
    canvas->SetActive(false);
}

void Panel::Update() {
    if (!context) context = NewContext();
    ImGui::SetCurrentContext(context.get());
    FeedInput();
    // All are hidden first, and MarkLastItem shows those drawn in this frame. A button that the
    // widgets leave out therefore stays hidden.
    for (const auto& [name, button] : namedButtons) button->SetActive(false);
    ImGui::NewFrame();
    RunWindow();
    ImGui::Render();
    picture->Show(context);
}

void Panel::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // Kept to at least 1 each way, so ImGui never gets an empty display.
    const Vec2 size = glm::max(sheet->Size(), 1.f);
    io.DisplaySize = {size.x, size.y};
    // Lets the static NamedButton find the panel whose widgets are running.
    io.UserData = this;

    const Finger* finger = GetInput().FirstFinger();
    // A press lasts until the first finger lifts or is gone, even if it slides off the panel.
    held = held && finger && !finger->released;
    // MouseDown still has the last frame's state here. In the frame of the release it is true, so
    // the pointer stays where it is and ImGui can complete the click.
    const bool fingerElsewhere = finger && !held && !io.MouseDown[0];
    const Vec2 point = sheet->ToLocal(Vec3(GetInput().Pointer(), 0));
    // The local point is measured from the sheet's centre, y upwards. On a sheet of 726 by 820,
    // the point -363, 410 becomes 0, 0.
    io.MousePos = fingerElsewhere ? ImVec2(-FLT_MAX, -FLT_MAX) : ImVec2(point.x + size.x / 2, size.y / 2 - point.y);
    io.MouseDown[0] = held;
    io.MouseWheel = std::exchange(wheel, 0);

    // ImGui sees a press only after a frame with the key up, and should have the text that was typed before it.
    const bool mayPress = typed.empty() && std::ranges::count(io.KeysDown, true) == 0;
    std::ranges::fill(io.KeysDown, false);
    io.AddInputCharactersUTF8(std::exchange(typed, {}).c_str());
    // One key goes down per frame. With "coin 5" typed and Enter pressed, the first frame takes
    // the text, the second presses Enter, the third lets it up, and only the fourth may press
    // another key.
    if (mayPress && !keys.empty()) {
        io.KeysDown[static_cast<int>(keys.front())] = true;
        keys.erase(keys.begin());
    }
}

void Panel::RunWindow() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    const int flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                      (settings.title.empty() ? ImGuiWindowFlags_NoTitleBar : 0);
    // The part after ### alone makes the window's identity, so the title can be anything. End must
    // follow even when Begin returns false for a folded window.
    if (ImGui::Begin((settings.title + "###Panel").c_str(), nullptr, flags)) widgets();
    // A folded window leaves the rest of the sheet to the game.
    CoverItem(*cover, {0, 0}, ImGui::GetWindowSize());
    ImGui::End();
}

bool Panel::NamedButton(const char* label, const std::string& handlerName) {
    const bool pressed = ImGui::Button(label);
    // Must directly follow the button, because it reads the place of the last item drawn.
    static_cast<Panel*>(ImGui::GetIO().UserData)->MarkLastItem(handlerName);
    return pressed;
}

void Panel::MarkLastItem(const std::string& handlerName) {
    Ref<Object>& button = namedButtons[handlerName];
    // The scene object is made the first time a name appears and is then reused and moved in later
    // frames.
    if (!button) {
        button = sheet->HiddenChild(handlerName);
        button->Add<Surface<Button>>(*this).name = handlerName;
    }
    CoverItem(*button, ImGui::GetItemRectMin(), ImGui::GetItemRectSize());
    // A button scrolled or clipped out of view takes no presses.
    button->SetActive(ImGui::IsItemVisible());
}

} // namespace engine
