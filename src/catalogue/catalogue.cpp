#include "catalogue/catalogue.h"

#include <array>

#include "catalogue/rows.h"
#include "platform/resources.h"

namespace basMain {
namespace {

// The filler, the land and the roads. The railway rows, 10003, are carried along but not loaded.
constexpr std::array CatalogueResources = {10000, 10001, 10002};

}  // namespace

void LoadTileCatalogue() {
    std::vector<TileRecord> records(1);
    for (const int resource : CatalogueResources) {
        catalogue::AppendRows(records, resource, platform::LoadStringResource(resource));
    }
    TileCatalogue = std::move(records);
}

// A plain scan is enough: there are forty records, and the common ones come first.
std::int16_t FindTile(const std::int16_t& category, const std::int16_t& tileId) {
    std::int16_t index = 0;
    for (const TileRecord& record : TileCatalogue) {
        if (record.Category == category && record.TileId == tileId) return index;
        ++index;
    }
    return NoTile;
}

}  // namespace basMain
