#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// Builds an object tree under a root that is still hidden, so every reference is set before anything wakes.
using Layout = std::function<void(Object& root)>;

// Runs the layout under a new child of `parent`, then shows it.
Object& Build(Object& parent, std::string name, const Layout& layout);

// Templates last as long as the World.
void RegisterTemplate(std::string path, Layout layout);
bool HasTemplate(std::string_view path);
std::vector<std::string> TemplatePaths();

// Builds the template of that path. For a missing one it logs an error and answers null.
Object* Instantiate(std::string_view path, Object& parent);

} // namespace engine
