/*
 * Keeps layouts by path and builds object trees from them. Instantiate looks a path up and hands
 * its layout to Build, which also serves layouts passed in directly.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

auto& templates = Static<std::map<std::string, Layout, std::less<>>>();

} // namespace

Object& Build(Object& parent, std::string name, const Layout& layout) {
    Object& root = parent.HiddenChild(std::move(name));
    layout(root);
    // Under a hidden parent the tree still sleeps until that parent is shown.
    root.SetActive(true);
    return root;
}

void RegisterTemplate(std::string path, Layout layout) {
    templates.insert_or_assign(std::move(path), std::move(layout));
}

bool HasTemplate(std::string_view path) {
    return templates.contains(path);
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, layout] : templates) paths.push_back(path);
    return paths;
}

Object* Instantiate(std::string_view path, Object& parent) {
    const auto found = templates.find(path);
    if (found == templates.end()) {
        LogError("{}: there is no such template", path);
        return nullptr;
    }
    // "ui/Button" names the object "Button". Without a slash, rfind gives npos, adding 1 wraps to
    // 0, and the whole path is the name.
    return &Build(parent, std::string(path.substr(path.rfind('/') + 1)), found->second);
}

} // namespace engine
