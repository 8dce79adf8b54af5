// The universal cell table's data, embedded in the library when it is built
// (src/table/universal_table.bin, made by scripts/make_universal_table.cc),
// so that a lookup needs no file and no configuration.
#pragma once

#include <cstddef>

#include "table/universal_table_format.h"

namespace tfion {

// The table as it lies in the library: its header, the coarse index, the
// warm plane's patches and the cold line's. The data are constant, so any
// thread may read them.
struct UniversalTable {
  const UniversalTableHeader* header;
  const PatchIndex* index;  // [sCount][uCount]
  const WarmPatch* warm;    // [warmCount]
  const ColdPatch* cold;    // [coldCount]
  std::size_t bytes;        // the data's size
  bool valid;               // the magic, degree and size agree with this build
};

UniversalTable EmbeddedTable() noexcept;

}  // namespace tfion
