// The range of cells the solver covers. The cell depends on Z, R and T only
// through x0 = R / b and tau = b T / Z (b = 0.8853 Z^(-1/3) bohr), so the
// range is a region of (x0, tau), found by sweeping it through the solver:
//   T = 0:  1e-18 <= x0 <= 5e8
//   T > 0:  1e-18 <= x0 <= 1e6 at any tau, and R T / Z = x0 tau <= 1e24
//           (hartree bohr); with tau >= 1e-20, x0 from 1e-140 to 1e16; with
//           tau <= 1e-50, as at T = 0 (the cold cell with its thermal terms).
// Below it in x0 the density is that of a uniform gas to more digits than
// extended numbers hold; above it the cell is the free atom, whose chi(0)
// no longer tells mu; past x0 tau = 1e24 the steps stall.
#pragma once

#include <string>

namespace tfion {

inline constexpr long double kSmallestX0 = 1e-18L;
inline constexpr long double kSmallestWarmX0 = 1e-140L;  // with tau >= kLowestWideTau
inline constexpr long double kLargestColdX0 = 5e8L;
inline constexpr long double kLargestX0AtAnyTau = 1e6L;
inline constexpr long double kLargestWarmX0 = 1e16L;  // with tau >= kLowestWideTau
inline constexpr long double kLowestWideTau = 1e-20L;
inline constexpr long double kHighestColdTau = 1e-50L;  // the cold cell's x0 range below it
inline constexpr long double kLargestX0Tau = 1e24L;

// Whether the reduced cell (x0 > 0, tau >= 0) lies in the range above.
bool InCellRange(long double x0, long double tau);

// A cell as its caller gave it: Z, the radius (bohr), the temperature (eV),
// and the density (g/cm^3) with the molar mass (g/mol) when the cell was
// given by its density (NaN for a cell given by its radius).
struct CellRangeInput {
  long double z;
  long double radius;
  long double temperatureEv;
  long double density;
  long double molarMass;
};

// "" when the cell lies in the range; otherwise why not, in the caller's
// quantities: the one that passes a bound and the bound at this Z (and A),
// with the bound on x0 or tau behind it. Thread-safe.
std::string CellRangeRefusal(const CellRangeInput& cell);

}  // namespace tfion
