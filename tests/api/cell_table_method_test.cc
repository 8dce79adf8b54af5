// The table through the public API: CellMethod::kTable on a request, which
// CheckCell and SolveCell read (the table's range, not the solver's), and
// the inner loop's TableCellOf* with the same values as SolveCell's.
#include <gtest/gtest.h>

#include <cmath>

#include <tfion/cell.h>

namespace tfion {
namespace {

CellRequest Table(CellRequest request) {
  request.method = CellMethod::kTable;
  return request;
}

TEST(CellTableMethod, TheMethodIsPartOfTheRequestAndTheSolverStaysTheDefault) {
  const CellRequest solve = CellOfDensity(13, 2.7L, 26.9815385L, 10);
  EXPECT_EQ(solve.method, CellMethod::kSolve);
  EXPECT_NE(Table(solve), solve);
  EXPECT_EQ(Table(solve), Table(solve));
  EXPECT_GT(SolveCell(solve).shots, 0);
  const CellState table = SolveCell(Table(solve));
  ASSERT_EQ(table.status, Status::kOk) << table.reason;
  EXPECT_EQ(table.shots, 0);
  EXPECT_TRUE(std::isnan(table.electrons.value));
}

// The table holds the plain cell only: a correction asked of it is refused,
// not left out in silence.
TEST(CellTableMethod, TheCorrectionIsTheSolversAndRefusedFromTheTable) {
  CellRequest request = Table(CellOfDensity(13, 2.7L, 26.9815385L, 10));
  request.corrections = true;
  const CellState state = SolveCell(request);
  EXPECT_EQ(state.status, Status::kBadInput);
  EXPECT_EQ(state.reason, "the table gives no quantum and exchange correction: the solver does");
  request.method = CellMethod::kSolve;
  EXPECT_EQ(SolveCell(request).status, Status::kOk);
}

TEST(CellTableMethod, CheckCellAndSolveCellRefuseWhatTheTableDoesNotCover) {
  // x0 = R Z^(1/3) / 0.8853: 0.0266 for R = 0.01, 26560 for R = 1e4; the solver takes both.
  const struct {
    CellRequest cell;
    const char* reason;
  } cases[] = {
      {CellOfRadius(13, 0.01L, 0),
       "R Z^(1/3) / 0.8853 lies below the table's 0.0727 (a denser cell)"},
      {CellOfRadius(13, 1e4L, 10),
       "R Z^(1/3) / 0.8853 lies above the table's 5510 (a more dilute cell)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckCell(c.cell).status, Status::kOk);
    const InputCheck check = CheckCell(Table(c.cell));
    EXPECT_EQ(check.status, Status::kOutOfRange);
    EXPECT_EQ(check.reason, c.reason);
    const CellState state = SolveCell(Table(c.cell));
    EXPECT_EQ(state.status, Status::kOutOfRange);
    EXPECT_EQ(state.reason, c.reason);
  }
  // The rules come first, in the same words as the solver's.
  EXPECT_EQ(SolveCell(Table(CellOfRadius(13, -1, 0))).reason, "the radius must be greater than 0");
}

TEST(CellTableMethod, TheInnerLoopsCallGivesSolveCellsValues) {
  const struct {
    double z, density, mass, temperature;
  } cases[] = {{13, 2.7, 26.9815385, 10}, {79, 19.3, 196.96657, 0}, {1, 1e-6, 3, 1e5}};
  for (const auto& c : cases) {
    const auto wide = [](double x) { return static_cast<long double>(x); };
    const CellState state = SolveCell(
        Table(CellOfDensity(wide(c.z), wide(c.density), wide(c.mass), wide(c.temperature))));
    const TableState fast = TableCellOfDensity(c.z, c.density, c.mass, c.temperature);
    ASSERT_EQ(state.status, Status::kOk) << state.reason;
    ASSERT_EQ(fast.status, Status::kOk) << fast.reason;
    EXPECT_STREQ(fast.reason, "");
    const struct {
      double fast;
      long double full;
    } pairs[] = {{fast.radius, state.radius},         {fast.mu, state.mu.value},
                 {fast.zstar, state.zstar.value},     {fast.pressure, state.pressure.value},
                 {fast.energy, state.energy.value},   {fast.freeEnergy, state.freeEnergy.value},
                 {fast.zstarError, state.zstar.error}};
    for (const auto& p : pairs) {
      EXPECT_NEAR(p.fast, static_cast<double>(p.full),
                  1e-13 * std::fabs(static_cast<double>(p.full)))
          << c.z;
    }
  }
  const TableState refused = TableCellOfDensity(13, 0, 26.98, 1);
  EXPECT_EQ(refused.status, Status::kBadInput);
  EXPECT_STREQ(refused.reason, "the density and the molar mass must be finite numbers above 0");
  EXPECT_EQ(TableCellOfDensity(13, 1e9, 26.98, 1).status, Status::kOutOfRange);
}

}  // namespace
}  // namespace tfion
