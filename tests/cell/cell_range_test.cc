// The range the cell solver covers: its bounds in (x0, tau) on either side,
// every state of a sweep along and inside them solved (the experiment that
// drew them, kept), and the refusal's words in the caller's quantities.
#include "cell/cell_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cell/cell_range_sweep.h"
#include "cell/cell_solver.h"
#include "cell/cell_units.h"
#include "core/length_constant.h"

namespace tfion {
namespace {

TEST(CellRange, BoundsHoldOnTheirInsideAndRefuseJustOutside) {
  const struct {
    long double x0, tau;
    bool in;
  } cases[] = {
      {1e-18L, 0, true},           {0.99e-18L, 0, false},     {5e8L, 0, true},
      {5.01e8L, 0, false},         {1e-18L, 1e-4000L, true},  {0.99e-18L, 1e-4000L, false},
      {1e-18L, 1e-30L, true},      {1e-140L, 1e-20L, true},   {0.99e-140L, 1e-20L, false},
      {1e-100L, 0.99e-20L, false}, {1e6L, 1e-30L, true},      {1.01e6L, 1e-30L, false},
      {5e8L, 1e-50L, true},        {5e8L, 1.01e-50L, false},  {5.01e8L, 1e-60L, false},
      {1e8L, 1e-20L, true},        {1e8L, 0.99e-20L, false},  {1e16L, 1e-20L, true},
      {1.01e16L, 1e-20L, false},   {1e12L, 1e12L, true},      {1e12L, 1.01e12L, false},
      {1e-10L, 1e34L, true},       {1e-10L, 1.01e34L, false}, {1.0L, 1.0L, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InCellRange(c.x0, c.tau), c.in) << "x0 " << c.x0 << ", tau " << c.tau;
  }
}

// Along each bound and across the region between, in decades of x0 and tau,
// for a light, a middle and the heaviest element: each state solved within
// 1e-12. (Z enters only through the first guess and the units.)
TEST(CellRange, EveryStateOfASweepInsideTheRangeIsSolved) {
  testing::ForEachStateOfTheRangeSweep([](long double z, long double x0, long double t,
                                          long double radius, long double temperature) {
    const CellResult r = SolveAtomicCell(z, radius, temperature);
    EXPECT_EQ(r.status, SolveStatus::kSolved)
        << r.reason << ": Z " << z << ", x0 " << x0 << ", tau " << t;
    EXPECT_LE(r.relativeError, 1e-12L) << "Z " << z << ", x0 " << x0 << ", tau " << t;
  });
}

std::string G(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3Lg", v);
  return text;
}

// A bound to 3 digits on the covered side of it: printf's nearest, moved by
// one in the third digit when that lies outside.
std::string Inward(long double v, bool upper) {
  const long double near = std::strtold(G(v).c_str(), nullptr);
  if (upper ? near <= v : near >= v) return G(near);
  const long double unit = std::pow(10.0L, std::floor(std::log10(v)) - 2);
  return G(upper ? near - unit : near + unit);
}

TEST(CellRange, ARefusalNamesTheQuantityAndItsBoundAtThisCell) {
  const long double nan = std::nanl("");
  const long double al = 26.9815385L;
  const long double b13 = 0.88534138L / std::cbrt(13.0L);  // (1/2)(3 pi / 4)^(2/3) / Z^(1/3)
  const std::string scale = "b = 0.8853 Z^(-1/3) bohr";
  // The density of a cell of radius r bohr: 3 A / (4 pi r^3 N_A), r in cm.
  auto density = [&](long double r) {
    const long double cm = r * 0.529177210903e-8L;
    return 3.0L * al / (4.0L * 3.14159265358979323846L * cm * cm * cm * 6.02214076e23L);
  };
  const struct {
    CellRangeInput cell;
    std::string reason;
  } cases[] = {
      {{13, 0.0L, 0, 1e4000L, al},
       "the density is above the range the method covers: at most " +
           Inward(density(1e-18L * b13), true) +
           " g/cm3 for Z = 13, A = 26.9815 (R / b at least 1e-18 at T = 0, " + scale + ")"},
      {{13, 0.0L, 1, 1e-300L, al},
       "the density is below the range the method covers: at least " +
           Inward(density(1e16L * b13), false) +
           " g/cm3 for Z = 13, A = 26.9815 (R / b at most 1e+16, " + scale + ")"},
      {{13, 1e30L, 0, nan, nan},
       "the radius is above the range the method covers: at most " + Inward(5e8L * b13, true) +
           " bohr for Z = 13 (R / b at most 5e+08 at T = 0, " + scale + ")"},
      {{13, 3, 1e30L, nan, nan},
       "the temperature is above the range the method covers: at most " +
           Inward(1e24L * 13 / 3 * 27.211386245988L, true) +
           " eV for Z = 13 and R = 3 bohr (R T / Z at most 1e+24 bohr hartree)"},
      {{13, 1e8L, 1e-25L, nan, nan},
       "the temperature lies in a gap of the range the method covers: at most " +
           Inward(1e-50L * 13 / b13 * 27.211386245988L, true) + " eV or at least " +
           Inward(1e-20L * 13 / b13 * 27.211386245988L, false) +
           " eV for Z = 13 and R = 1e+08 bohr (b T / Z up to 1e-50 or from 1e-20 for R / b above "
           "1e+06)"},
  };
  for (const auto& c : cases) {
    CellRangeInput cell = c.cell;
    if (!std::isnan(cell.density)) cell.radius = CellRadiusFromDensity(cell.density, al);
    EXPECT_EQ(CellRangeRefusal(cell), c.reason);
  }
  EXPECT_EQ(CellRangeRefusal({13, CellRadiusFromDensity(2.7L, al), 10, 2.7L, al}), "");
  // The bound as printed is itself covered.
  for (long double given : {1e4000L, 1e-30L}) {
    const std::string reason =
        CellRangeRefusal({13, CellRadiusFromDensity(given, al), 0, given, al});
    const std::size_t at = reason.find("at ", reason.find(": ")) + 9;
    const long double bound = std::strtold(reason.c_str() + at, nullptr);
    EXPECT_EQ(CellRangeRefusal({13, CellRadiusFromDensity(bound, al), 0, bound, al}), "") << reason;
  }
}

}  // namespace
}  // namespace tfion
