// The assembler copies the table's file into the library's read-only data
// (.incbin), 64-byte aligned, under hidden symbols; CMake names the file
// (TFION_UNIVERSAL_TABLE) and rebuilds this object when it changes. The
// view onto it is a few sums, made at each call rather than kept.
#include "table/universal_table_data.h"

#include <cstring>

#ifndef TFION_UNIVERSAL_TABLE
#error "TFION_UNIVERSAL_TABLE must name the table's file"
#endif

__asm__(
    ".section .rodata.tfion_universal_table,\"a\"\n"
    ".balign 64\n"
    ".globl tfion_universal_table_begin\n"
    ".hidden tfion_universal_table_begin\n"
    "tfion_universal_table_begin:\n"
    ".incbin \"" TFION_UNIVERSAL_TABLE
    "\"\n"
    ".globl tfion_universal_table_end\n"
    ".hidden tfion_universal_table_end\n"
    "tfion_universal_table_end:\n"
    ".previous\n");

extern "C" const unsigned char tfion_universal_table_begin[];
extern "C" const unsigned char tfion_universal_table_end[];

namespace tfion {

UniversalTable EmbeddedTable() noexcept {
  UniversalTable t{};
  const unsigned char* bytes = tfion_universal_table_begin;
  t.bytes = static_cast<std::size_t>(tfion_universal_table_end - tfion_universal_table_begin);
  if (t.bytes < sizeof(UniversalTableHeader)) return t;
  t.header = reinterpret_cast<const UniversalTableHeader*>(bytes);
  const UniversalTableHeader& h = *t.header;
  const std::size_t indexCount =
      static_cast<std::size_t>(h.uCount) * static_cast<std::size_t>(h.sCount);
  t.index = reinterpret_cast<const PatchIndex*>(bytes + sizeof h);
  t.warm = reinterpret_cast<const WarmPatch*>(t.index + indexCount);
  t.cold = reinterpret_cast<const ColdPatch*>(t.warm + h.warmCount);
  const std::size_t expected = sizeof h + indexCount * sizeof(PatchIndex) +
                               static_cast<std::size_t>(h.warmCount) * sizeof(WarmPatch) +
                               static_cast<std::size_t>(h.coldCount) * sizeof(ColdPatch);
  t.valid =
      std::memcmp(h.magic, "TFIONUT1", 8) == 0 && h.degree == kTableDegree && t.bytes == expected;
  return t;
}

}  // namespace tfion
