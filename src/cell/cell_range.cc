// Each bound on x0 turns into a radius through b and, for a cell given by
// its density, into a density through the molar mass; a bound on tau into a
// temperature in eV. The numbers are written to 3 digits by std::to_chars,
// which no locale changes.
#include "cell/cell_range.h"

#include <charconv>
#include <cmath>

#include "cell/cell_units.h"
#include "core/length_constant.h"

namespace tfion {
namespace {

// A number to `digits` significant digits: 6 for an input.
std::string Short(long double value, int digits) {
  char text[64];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, end.ptr);
}

// A bound to 3 digits, rounded into the range (down for an upper bound, up
// for a lower one), so that the number printed is itself covered.
std::string Bound(long double value, bool upper) {
  if (!std::isfinite(value) || !(value > 0.0L)) return Short(value, 3);
  const long double unit = std::pow(10.0L, std::floor(std::log10(value)) - 2.0L);
  const long double steps = value / unit;
  return Short((upper ? std::floor(steps) : std::ceil(steps)) * unit, 3);
}

// " for Z = 13, A = 26.98" or " for Z = 13".
std::string ForCell(const CellRangeInput& cell) {
  std::string text = " for Z = " + Short(cell.z, 6);
  if (!std::isnan(cell.density)) text += ", A = " + Short(cell.molarMass, 6);
  return text;
}

const char* kScale = "b = 0.8853 Z^(-1/3) bohr";

// The size passes the bound x0 = bound: too small (R / b below it) or too
// large.
std::string SizeRefusal(const CellRangeInput& cell, long double b, long double bound, bool small,
                        const std::string& when) {
  const std::string why = " (R / b " + std::string(small ? "at least " : "at most ") +
                          Short(bound, 3) + when + ", " + kScale + ")";
  if (std::isnan(cell.density)) {
    return std::string("the radius is ") + (small ? "below" : "above") +
           " the range the method covers: " + (small ? "at least " : "at most ") +
           Bound(bound * b, !small) + " bohr" + ForCell(cell) + why;
  }
  return std::string("the density is ") + (small ? "above" : "below") +
         " the range the method covers: " + (small ? "at most " : "at least ") +
         Bound(DensityFromCellRadius(bound * b, cell.molarMass), small) + " g/cm3" + ForCell(cell) +
         why;
}

// The radius in the words of the caller's input: " and R = 3 bohr".
std::string AtRadius(const CellRangeInput& cell) {
  if (std::isnan(cell.density))
    return ForCell(cell) + " and R = " + Short(cell.radius, 6) + " bohr";
  return ForCell(cell) + " and " + Short(cell.density, 6) + " g/cm3";
}

}  // namespace

bool InCellRange(long double x0, long double tau) {
  const bool coldCovered = x0 >= kSmallestX0 && x0 <= kLargestColdX0;
  if (!(tau > 0.0L) || (tau <= kHighestColdTau && coldCovered)) return coldCovered;
  if (x0 * tau > kLargestX0Tau) return false;
  if (x0 >= kSmallestX0 && x0 <= kLargestX0AtAnyTau) return true;
  return tau >= kLowestWideTau && x0 >= kSmallestWarmX0 && x0 <= kLargestWarmX0;
}

std::string CellRangeRefusal(const CellRangeInput& cell) {
  const long double b = LengthConstant() / std::cbrt(cell.z);
  const long double x0 = cell.radius / b;
  const long double tau = b * (cell.temperatureEv / kHartreeEv) / cell.z;
  if (InCellRange(x0, tau)) return "";
  const bool warm = cell.temperatureEv > 0.0L;
  // The temperature at which tau is `bound`, in eV.
  auto temperatureAt = [&](long double bound, bool upper) {
    return Bound(bound * cell.z / b * kHartreeEv, upper);
  };
  if (!warm) {
    if (x0 < kSmallestX0) return SizeRefusal(cell, b, kSmallestX0, true, " at T = 0");
    return SizeRefusal(cell, b, kLargestColdX0, false, " at T = 0");
  }
  if (x0 < kSmallestWarmX0) return SizeRefusal(cell, b, kSmallestWarmX0, true, "");
  if (x0 > kLargestWarmX0) return SizeRefusal(cell, b, kLargestWarmX0, false, "");
  if (x0 * tau > kLargestX0Tau) {
    return "the temperature is above the range the method covers: at most " +
           temperatureAt(kLargestX0Tau / x0, true) + " eV" + AtRadius(cell) +
           " (R T / Z at most 1e+24 bohr hartree)";
  }
  // A cell far from 1 in x0 and nearly cold: tau is below kLowestWideTau.
  if (x0 < kSmallestX0) {
    return "the temperature is below the range the method covers: at least " +
           temperatureAt(kLowestWideTau, false) + " eV" + AtRadius(cell) +
           " (b T / Z at least 1e-20 where R / b is below 1e-18, " + kScale + ")";
  }
  return "the temperature lies in a gap of the range the method covers: at most " +
         temperatureAt(kHighestColdTau, true) + " eV or at least " +
         temperatureAt(kLowestWideTau, false) + " eV" + AtRadius(cell) +
         " (b T / Z up to 1e-50 or from 1e-20 for R / b above 1e+06)";
}

}  // namespace tfion
