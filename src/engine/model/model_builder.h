#pragma once

#include "engine/model/model_library.h"

namespace engine {

// The shapes, lamps and joints that some lines of model text make. Faults throw DataError with the file and line.
Model BuildModel(const ModelLibrary& library, std::span<const Statement> lines);

// The same for one line given in code, such as "tree pink * 2".
Model BuildModel(const ModelLibrary& library, std::string_view line);

// Where the modifiers of a heading put what stands below it.
Mat4 PlaceOf(const ModelLibrary& library, const Statement& heading);

} // namespace engine
