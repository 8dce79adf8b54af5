// The radial table's CSV form.
#include "writers/radial_table.h"

#include <string>

#include "writers/csv_text.h"

namespace tfion {

// Writes the radial table as CSV, header first, gathering rows in a buffer that is handed to the
// caller's function whenever it reaches 64 KiB.
std::string_view RadialTableHeader() {
  return "r (bohr),x (r/b),phi,rho (electrons/bohr^3),4 pi r^2 rho (electrons/bohr),"
         "electrons inside r\n";
}

std::string RadialRowCsv(const RadialRow& row) {
  return CsvRow({CsvNumber(row.r), CsvNumber(row.x), CsvNumber(row.phi), CsvNumber(row.rho),
                 CsvNumber(row.radial), CsvNumber(row.inside)});
}

void WriteRadialTableCsv(const RadialTable& table,
                         const std::function<void(std::string_view)>& out) {
  constexpr std::size_t kPiece = 65536;
  std::string text(RadialTableHeader());
  for (const RadialRow& row : table.rows) {
    text += RadialRowCsv(row);
    // Tested after a whole row, so a piece ends with a complete line and may run slightly past
    // 65536 bytes.
    if (text.size() >= kPiece) {
      out(text);
      text.clear();
    }
  }
  // A table without rows still sends its header here.
  if (!text.empty()) out(text);
}

}  // namespace tfion
