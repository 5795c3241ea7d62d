#pragma once

#include <string_view>
#include <vector>

#include "catalogue/tile_record.h"

namespace catalogue {

// Adds a record for each row of `text`. Rows end in CR LF and hold 17 columns between commas; empty
// rows and those that begin with ";" are skipped. A malformed row is fatal, and the message names
// `resource` and the row.
void AppendRows(std::vector<TileRecord>& records, int resource, std::u16string_view text);

}  // namespace catalogue
