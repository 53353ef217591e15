#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace Knotwhirl::Data {

struct KnotwhirlMapPointData {
    int Index = 0;
    engine::Vec2 Position{}; // In board units, from the middle of the hoop.
};

struct KnotwhirlMapLineData {
    int Index = 0;
    int StartPointIndex = 0;
    int EndPointIndex = 0;
};

// A level: numbered points, and the lines between them.
struct KnotwhirlMapData {
    int Level = 0;
    std::vector<std::shared_ptr<KnotwhirlMapPointData>> Points;
    std::vector<std::shared_ptr<KnotwhirlMapLineData>> Lines;

    void Clear() { *this = {}; }
    // The lists are new; the records in them are shared with the other map.
    void Overwrite(const KnotwhirlMapData& mapData) { *this = mapData; }

    KnotwhirlMapPointData& Add(const KnotwhirlMapPointData& point) {
        return *Points.emplace_back(std::make_shared<KnotwhirlMapPointData>(point));
    }
    KnotwhirlMapLineData& Add(const KnotwhirlMapLineData& line) {
        return *Lines.emplace_back(std::make_shared<KnotwhirlMapLineData>(line));
    }
};

} // namespace Knotwhirl::Data
