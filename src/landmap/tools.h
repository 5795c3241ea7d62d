#pragma once

#include <cstdint>
#include <optional>

#include "landmap/map_cell.h"

// Each value is also the index of the tool's item in the menu.
enum class ToolCode : std::int16_t {
    None = 0,
    Residential = 1,
    Commercial = 2,
    Arrange = 11,
    Build = 12,
    Demolish = 21,
};

namespace landmap {

// What one use of the tool makes of the cell, or nothing if the cell stays as it is.
std::optional<MapCell> Develop(MapCell cell, ToolCode tool);

}  // namespace landmap
