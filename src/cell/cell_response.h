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
  // The largest error of the derivatives relative to their own size, or,
  // for those that pass through 0, to the size their quantity gives them
  // (max(|mu|, T) / T and / R for mu's, Z* / T and Z* / R for Z*'s); the
  // cell's own relative error is its floor.
  long double relativeError = 0.0L;
};

struct CellWithResponse {
  CellResult cell;
  CellResponse response;
};

// Solves the cell of nuclear charge z, radius (bohr) and temperature
// (hartree, 0 allowed) as SolveAtomicCell does, and its response with it:
// one shot at the cell's root carries the linearised equations (two where
// the rates cancel, in cells both dilute and degenerate), and one at a
// hundred times the tolerance gives the error estimate. In the cold limit
// (mu / T above 1e10) the temperature's derivatives are the cold cell's
// linear terms. The response's status is kSolved only when the cell's is
// (a refused cell's status and reason are the response's too); a shot that
// fails is kNoConvergence, an estimate above 1e-9 kAccuracyNotReached and
// derivatives beyond the extended range kOverflow, each with its reason and
// no derivatives (the cell is still given). Thread-safe.
CellWithResponse SolveCellWithResponse(long double z, long double radius, long double temperature,
                                       const CellSettings& settings = {});

}  // namespace tfion
