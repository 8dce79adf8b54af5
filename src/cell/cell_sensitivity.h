// How the reduced cell's solution at the nucleus moves with its three
// parameters: e0 = mu b / Z (or theta), tau and the edge x0, from shots that
// carry the linearised equations beside chi; the implicit function chi(0) = 1
// then gives how the root moves with tau and x0. At T = 0 the shots carry
// the cold entropy's integral too, for gamma = S / T and its derivative.
#pragma once

#include <string>

namespace tfion {

struct CellSensitivities {
  bool found = false;
  std::string reason;              // why not, when not found
  long double chiByE0 = 0.0L;      // d chi(0) / d e0 at fixed tau and x0
  long double slopeByE0 = 0.0L;    // d q(0) / d e0 (q = d chi / dx)
  long double e0Shift = 0.0L;      // d e0 / d tau along which the next two are taken
  long double chiByTau = 0.0L;     // d chi(0) / d tau at fixed x0 (0 at T = 0)
  long double slopeByTau = 0.0L;   // d q(0) / d tau
  long double chiByEdge = 0.0L;    // d chi(0) / d x0 at fixed e0 and tau
  long double slopeByEdge = 0.0L;  // d q(0) / d x0
  // Along the root, where chi(0) stays 1:
  long double e0ByTau = 0.0L;        // d e0 / d tau (0 at T = 0)
  long double e0ByEdge = 0.0L;       // d e0 / d x0
  long double slopeAlongTau = 0.0L;  // d q(0) / d tau
  // At T = 0: the cold entropy's integral I of pi^2 t^4 phi^(1/2) dt from
  // the nucleus to the edge (gamma = S / T = b I) and dI / dx0 along the root.
  long double entropyIntegral = 0.0L;
  long double entropyAlongEdge = 0.0L;
  int shots = 0;
  int evaluations = 0;
};

// The sensitivities of the cell (x0, tau >= 0) at theta (mu / T at T > 0,
// ln(mu b / Z) at T = 0), the shots at `tolerance`, the rates by tau taken
// with e0 moving as e0Shift (any value gives the same results; one near
// e0ByTau spares them the cancellation of two large terms). Thread-safe.
CellSensitivities ShootSensitivities(long double x0, long double tau, long double theta,
                                     long double tolerance, long double e0Shift = 0.0L);

// How many times the larger of the terms of slopeAlongTau passes it: the
// digits its cancellation costs.
long double TauCancellation(const CellSensitivities& s);

}  // namespace tfion
