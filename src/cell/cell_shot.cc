// The shot goes to the method that suits its temperature; the measures
// below are the two methods' common ground.
#include "cell/cell_shot.h"

#include <cmath>

#include "cell/cell_extrapolation.h"
#include "cell/cold_taylor.h"

namespace tfion {
namespace {

// A shot stops once phi passes this with phi' < 0. Well above chi(0) = 1, so
// that a theta a little too large still gives Newton's method a value.
constexpr long double kBlowUp = 64.0L;

}  // namespace

CellShot IntegrateInward(const CellEquations& cell, ShotContent content, long double tolerance,
                         StepHint* hint) {
  if (cell.tau > 0.0L) return IntegrateByExtrapolation(cell, content, tolerance, hint);
  // The Taylor steps leave truncations far below the rounding: the
  // integrals need no say in them.
  return IntegrateColdByTaylor(cell, ComponentCount(content), tolerance, hint);
}

// The size against which an error in chi counts at (t, chi): what moves the
// density. At T > 0 an error d chi moves eta by d chi / (t^2 tau), and the
// density by that times d ln F_1/2 / d eta, about 1 where eta < 0 and 3 / (2
// eta) where the gas is degenerate; at T = 0 the density goes with phi^(3/2).
// Capped at 1, the size of chi at the nucleus, where chi itself must be
// right to its last digits.
long double ChiScale(const CellEquations& cell, long double t, long double chi) {
  const long double x = t * t;
  long double scale;
  if (cell.tau > 0.0L) {
    const long double thermal = x * cell.tau;
    const long double eta = cell.theta + chi / thermal;
    scale = eta > 1.5L ? thermal * eta / 1.5L : thermal;
  } else {
    scale = std::fabs(chi + cell.e0 * x);
  }
  return scale < 1.0L ? scale : 1.0L;
}

bool BlewUp(const CellEquations& cell, long double t, const long double* y) {
  const long double phi = y[kChi] + cell.e0 * t * t;
  const long double slope = y[kSlope] + cell.e0;
  return !std::isfinite(phi) || !std::isfinite(slope) || (phi > kBlowUp && slope < 0.0L);
}

}  // namespace tfion
