// The table's rows as plain values, and their fprintf writer.
#include "support/table_rows.h"

#include <cstdio>

#include "core/number_model.h"

namespace tfion::testing {

// Computes the rows from the run's state with the number model's operations, and prints such rows
// with stdio alone. Each result is stored as a single before a later column uses it, so r is built
// from the rounded x, and V from the rounded r.
std::vector<std::array<float, 6>> TableRowValues(const RunState& run, int rows) {
  const float rhoFactor = StoreReal32(Div(run.Z, Mul(Mul(Power(run.k, 3.0f), run.pi), 4.0f)));
  std::vector<std::array<float, 6>> values;
  for (int i = 1; i <= rows; ++i) {
    const float x = StoreReal32(Mul(i, run.h));
    const float fi = run.FI.Read(i);
    const float r = StoreReal32(Mul(run.k, x));
    const float rho = StoreReal32(Mul(Power(Div(fi, run.x.Read(i)), 1.5f), rhoFactor));
    const float V = StoreReal32(Add(Div(Mul(-static_cast<Ext>(run.Z), fi), r), run.Ef));
    values.push_back({static_cast<float>(i), x, fi, r, rho, V});
  }
  return values;
}

void WriteRowsWithFprintf(const std::string& path, const std::vector<std::array<float, 6>>& rows) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  for (const auto& row : rows) {
    std::fprintf(file, "%5.0f", static_cast<double>(row[0]));
    // Column 0 has its own format, so this starts at 1; .12 gives " 1.2000E-01", ten characters
    // padded to 11.
    for (std::size_t n = 1; n < row.size(); ++n) {
      std::fprintf(file, "%11.4E", static_cast<double>(row[n]));
    }
    std::fputs("\r\n", file);
  }
  std::fclose(file);
}

}  // namespace tfion::testing
