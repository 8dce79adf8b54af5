// The first-order quantum and exchange correction of a solved Thomas-Fermi
// cell: the correction potential from its linear boundary-value problem on
// the cell's own potential, and from it the shifts of mu, P, E, F and S. The
// energies are on the cell's own zero (nucleus and electrons at rest far
// apart), so that the cold isolated atom's shift is its exchange energy plus
// the quantum (gradient) energy, -0.2699 Z^(5/3) hartree.
#pragma once

#include <string>

#include "cell/cell_result.h"
#include "core/solve_status.h"

namespace tfion {

// The shifts, per atom, in atomic units (hartree, bohr, kB = 1), each with
// an absolute error estimate.
struct QeCorrection {
  SolveStatus status = SolveStatus::kNoConvergence;
  std::string reason;                // empty when solved
  long double deltaMu = 0.0L;        // hartree
  long double deltaPressure = 0.0L;  // hartree / bohr^3
  long double deltaEnergy = 0.0L;    // hartree
  long double deltaFreeEnergy = 0.0L;
  long double deltaEntropy = 0.0L;  // kB
  // The correction potential delta w = delta V + delta mu_arg at the edge
  // (where delta V = 0) and at the nucleus, hartree.
  long double edgePotential = 0.0L;
  long double centrePotential = 0.0L;
  // Absolute error estimates of the five shifts.
  long double errorMu = 0.0L;
  long double errorPressure = 0.0L;
  long double errorEnergy = 0.0L;
  long double errorFreeEnergy = 0.0L;
  long double errorEntropy = 0.0L;
  int steps = 0;        // of the integration
  int evaluations = 0;  // of the right side
};

// How finely the correction is integrated: the relative error allowed a
// step (against each component's size).
struct QeSettings {
  long double tolerance = 1e-13L;
};

// The correction of the solved cell `cell` (status kSolved). Integrates the
// cell's potential again from the edge with its mu, beside the correction
// potential's homogeneous and particular solutions, once; each error
// estimate is the tolerance once a step, plus the cell's own relative
// error, against the sum of the magnitudes of the shift's terms (against a
// run at a hundred times finer tolerance these estimates held with a margin
// of 3 to 1000). Below T = 1e-10 mu the cell is
// its cold cell and S takes the exchange's leading term (V / (3 pi)) T ln(T / mu). Thread-safe.
QeCorrection CorrectCell(const CellResult& cell, const QeSettings& settings = {});

}  // namespace tfion
