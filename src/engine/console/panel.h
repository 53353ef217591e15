#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touchable.h"

struct ImGuiContext;

namespace engine {

class PanelPicture;

struct PanelSettings {
    std::string title; // With one, the panel has a title bar that folds it up.
    Place area;        // Where it stands on the stage.
    int depth = 50;    // Of its canvas; popups are at 100.
};

// A Dear ImGui window for editors and the console, in stage units. Its widgets run in every frame of logic, drawn or
// not, and it is touched like any other part of the interface.
//     root.Add<Panel>(PanelSettings{"Editor", {.size = {750, 300}}}, [this] { ImGui::InputInt("Level", &level); });
class Panel : public Component {
public:
    Panel(PanelSettings settings, std::function<void()> widgets);
    ~Panel() override;

    // For use among the widgets: an ImGui::Button that the driver can also find, and press, by its handler's name.
    static bool NamedButton(const char* label, const std::string& handlerName);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    template <typename Base>
    class Surface;

    void FeedInput();
    void RunWindow();
    void MarkLastItem(const std::string& handlerName);

    PanelSettings settings;
    std::function<void()> widgets;
    std::shared_ptr<ImGuiContext> context;
    Ref<Object> canvas;
    Ref<Object> sheet; // The panel's rectangle.
    Ref<Object> cover; // The part of it that the window fills.
    Ref<PanelPicture> picture;
    std::map<std::string, Ref<Object>> namedButtons;
    std::vector<Key> keys; // Pressed since the last frame.
    std::string typed;
    float wheel = 0;
    bool held = false;
};

} // namespace engine
