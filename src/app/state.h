#pragma once

#include <cstdint>
#include <string>

#include "app/map_point.h"

// What the whole game shares, all on one thread. LandMap and TileCatalogue belong to it too, and
// stand beside their types.
namespace basMain {

// The map coordinates from which the projection counts.
inline std::int32_t OriginX = 0;
inline std::int32_t OriginY = 0;

// Where the drag began, and its moving corner. Either both are NoPoint or both are on the map.
inline MapPoint SelectionStart = NoPoint;
inline MapPoint SelectionEnd = NoPoint;

// Set at start-up. The game opens neither file.
inline std::u16string SettingsFilePath;
inline std::u16string DataFilePath;

inline MapPoint ViewOrigin() {
    return {OriginX, OriginY};
}

inline bool HasSelection() {
    return SelectionStart != NoPoint;
}

inline MapRect SelectedCells() {
    return MapRect::Between(SelectionStart, SelectionEnd);
}

// The main window is about to close. Nothing is saved, so there is nothing to do.
inline void OnApplicationClosing() {}

}  // namespace basMain
