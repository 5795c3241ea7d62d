#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/tile_record.h"

namespace basMain {

// Once loaded: an empty record at index 0, then the rows in the order read.
inline std::vector<TileRecord> TileCatalogue;

// The filler shares the key (0, 0) with the empty record, so only this index reaches it.
inline constexpr std::int16_t FillerTile = 1;
inline constexpr std::int16_t NoTile = -1;

// Replaces the catalogue with the rows of the string resources. A malformed row is fatal.
void LoadTileCatalogue();

// The lowest index that has this key, or NoTile.
std::int16_t FindTile(const std::int16_t& category, const std::int16_t& tileId);

}  // namespace basMain
