// How the reduced cell's solution at the nucleus moves with its three
// parameters: theta (or e0 = mu b / Z), tau and the edge x0. Each comes from
// one shot that carries the linearised equations beside chi, with the rates
// taken by that parameter; the implicit function chi(0) = 1 then gives how
// the root moves with tau and x0.
#pragma once

#include <string>

namespace tfion {

// The derivatives of chi(0) and of its slope q(0) = chi'(0) at one theta.
struct CellSensitivities {
  bool found = false;
  std::string reason;                 // why not, when not found
  long double chiByE0 = 0.0L;         // d chi(0) / d e0 at fixed tau and x0
  long double slopeByE0 = 0.0L;       // d q(0) / d e0
  long double chiByTau = 0.0L;        // d chi(0) / d tau at fixed e0 and x0 (0 at T = 0)
  long double slopeByTau = 0.0L;      // d q(0) / d tau
  long double chiByEdge = 0.0L;       // d chi(0) / d x0 at fixed e0 and tau
  long double slopeByEdge = 0.0L;     // d q(0) / d x0
  long double e0ByTau = 0.0L;         // d e0 / d tau along the root (0 at T = 0)
  long double e0ByEdge = 0.0L;        // d e0 / d x0 along the root
  long double slopeAlongTau = 0.0L;   // d q(0) / d tau along the root
  long double slopeAlongEdge = 0.0L;  // d q(0) / d x0 along the root
  int shots = 0;
  int evaluations = 0;
};

// The sensitivities of the cell (x0, tau >= 0) at theta (mu / T at T > 0,
// ln(mu b / Z) at T = 0), each shot at `tolerance`. Thread-safe.
CellSensitivities ShootSensitivities(long double x0, long double tau, long double theta,
                                     long double tolerance);

}  // namespace tfion
