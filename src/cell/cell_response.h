// The response of a solved Thomas-Fermi cell to its temperature and its
// radius: the second derivatives of its free energy (heat capacity, the
// pressure's derivatives), from the linear equations of the solution's
// sensitivities integrated on the solved cell, not from differences of
// rounded values. The equation of state builds its derivatives on them.
#pragma once

#include <string>

#include "cell/cell_result.h"
#include "cell/cell_solver.h"

namespace tfion {

// Derivatives of one cell, per atom, in atomic units (hartree, bohr, kB = 1).
// At T = 0 the temperature derivatives are their limits (0 for the
// pressure's and mu's, and C_V = 0; its slope gamma = C_V / T is given too).
struct CellResponse {
  SolveStatus status = SolveStatus::kNoConvergence;
  std::string reason;               // empty when solved
  long double dMuDT = 0.0L;         // (d mu / d T) at fixed R
  long double dMuDR = 0.0L;         // (d mu / d R) at fixed T, hartree / bohr
  long double dPDT = 0.0L;          // (d P / d T) at fixed R, 1 / bohr^3
  long double dPDR = 0.0L;          // (d P / d R) at fixed T, hartree / bohr^4
  long double dZstarDT = 0.0L;      // (d Z* / d T) at fixed R, 1 / hartree
  long double dZstarDR = 0.0L;      // (d Z* / d R) at fixed T, 1 / bohr
  long double heatCapacity = 0.0L;  // C_V = (d E / d T) at fixed R = T (d S / d T), kB
  long double gamma = 0.0L;         // C_V / T, 1 / hartree (the cold cell's linear term)
  // The largest error of the derivatives relative to their own size.
  long double relativeError = 0.0L;
};

struct CellWithResponse {
  CellResult cell;
  CellResponse response;
};

// Solves the cell of nuclear charge z, radius (bohr) and temperature
// (hartree, 0 allowed) as SolveAtomicCell does, and its response with it.
// The response's status is kOk only when the cell's is. Thread-safe.
CellWithResponse SolveCellWithResponse(long double z, long double radius, long double temperature,
                                       const CellSettings& settings = {});

}  // namespace tfion
