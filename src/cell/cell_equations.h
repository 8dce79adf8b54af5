// The cell's equations in reduced form, integrated inwards in t = sqrt(x).
// With b = (1/2)(3 pi / 4)^(2/3) / Z^(1/3), x = r / b, tau = b T / Z and
// chi = r V / Z (V the electrostatic potential, 0 with zero slope at the edge)
// the density is n = Z / (4 pi b^3) nu with nu = (3/2) tau^(3/2) F_1/2(eta),
// eta = theta + chi / (x tau) at T > 0 (theta = mu / T, the edge's eta), and
// nu = (chi / x + e0)^(3/2) at T = 0 (e0 = mu b / Z = e^theta). Then
// chi'' = x nu, chi(x0) = chi'(x0) = 0, and the cell holds Z electrons when
// chi(0) = 1. Each rate is the derivative by theta, for Newton's method and
// for correcting the integrals by the last step of theta.
#pragma once

namespace tfion {

// The components of a state, the first four integrated on every shot and
// the rest (the integrals from the edge inwards) only when asked for.
enum CellComponent : int {
  kChi,          // chi
  kSlope,        // q = d chi / dx
  kChiRate,      // d chi / d theta
  kSlopeRate,    // d q / d theta
  kCount,        // integral of x^2 nu dx: electrons / Z
  kKinetic,      // integral of x^2 (3/2) tau^(5/2) F_3/2(eta) dx: E_kin b / Z^2
  kInteraction,  // integral of x nu chi dx
  kEntropy,      // integral of x^2 (3/2) tau^(3/2) G(eta) dx: S / Z
  kCountRate,    // the four derivatives by theta
  kKineticRate,
  kInteractionRate,
  kEntropyRate,
  kCellComponents
};
inline constexpr int kShootingComponents = kCount;

// One cell in reduced form with one trial theta.
struct CellEquations {
  long double x0 = 0.0L;          // edge, R / b
  long double tau = 0.0L;         // b T / Z; 0 for T = 0
  long double theta = 0.0L;       // mu / T at T > 0, ln(mu b / Z) at T = 0
  long double e0 = 0.0L;          // mu b / Z
  long double e0Rate = 0.0L;      // d e0 / d theta: tau at T > 0, e0 at T = 0
  long double rootTau = 0.0L;     // tau^(1/2)
  long double inverseTau = 0.0L;  // 1 / tau (0 at T = 0)
  // At T = 0: the entropy integral holds pi^2 t^4 phi^(1/2), the entropy's
  // coefficient of tau as T goes to 0 (for a cell warmed by a vanishing T).
  bool coldEntropy = false;
  // With coldEntropy, the entropy's integral and its rate alone (for the
  // cell's response), the other integrals left at 0.
  bool entropyAlone = false;
  // A response shot (ResponseState) starts its rate of the slope by the
  // edge x0 from this: -x0 nu(x0), as the edge moves out.
  long double edgeSlopeRate = 0.0L;
  // In a response shot, d e0 / d tau along which the rates by tau are taken
  // (0: at fixed e0).
  long double tauE0Rate = 0.0L;
};

// The equations of a cell at edge x0, reduced temperature tau >= 0 and theta.
CellEquations MakeCellEquations(long double x0, long double tau, long double theta);

// The derivatives by t of the first `size` components of y at t (0 <= t,
// chi + e0 t^2 > 0 where t is near 0).
void CellDerivatives(const CellEquations& cell, long double t, const long double* y, int size,
                     long double* dy);

// A state of a warm shot split by the precision its parts need: chi, its
// slope and the integrals in extended precision, their rates by theta in
// double. The rates only steer Newton's method and move the results by the
// last step of theta, 1e-5 at most, so their rounding near 1e-16 leaves no
// trace, and double arithmetic costs far less than the x87's ten-byte loads
// and stores. values[i] holds component SplitComponent(i), rates[i] its rate.
inline constexpr int kSplitCount = 6;  // chi, its slope and the 4 integrals
struct SplitState {
  long double values[kSplitCount];
  double rates[kSplitCount];
};

constexpr int SplitComponent(int i) { return i < 2 ? i : i + 2; }
constexpr int SplitRateComponent(int i) { return i < 2 ? i + 2 : i + 6; }

// The derivatives by t of the first `count` values and rates of y (2 while
// shooting, kSplitCount with the integrals) at t, into dy.
void SplitDerivatives(const CellEquations& cell, long double t, const SplitState& y, int count,
                      SplitState* dy);

// Adds scale times those derivatives to sum: the midpoint rule's update,
// the derivatives going straight from the registers into the sums.
void AddSplitDerivatives(const CellEquations& cell, long double t, const SplitState& y, int count,
                         long double scale, SplitState* sum);

// The state of a warm response shot: chi and its slope, and the rates of
// both by theta, by tau with e0 = mu b / Z moving at tauE0Rate (the
// density's own rise with tau at fixed phi, x tau^(1/2) (3/4) (3 F_1/2 -
// eta F_-1/2), joins the slope's) and by the edge x0, all in extended
// precision: the rates by tau and by theta cancel each other along the root
// to a part in 1e4 in a dilute cell, more than double numbers can give.
enum ResponseRate : int {
  kChiByTheta,
  kSlopeByTheta,
  kChiByTau,
  kSlopeByTau,
  kChiByEdge,
  kSlopeByEdge,
  kResponseRates
};
struct ResponseState {
  long double values[2];  // chi, its slope
  long double rates[kResponseRates];
};

// The derivatives by t of a response state (tau > 0) into dy, or their
// scale times added to sum; `count` is 2 (chi and its slope).
void SplitDerivatives(const CellEquations& cell, long double t, const ResponseState& y, int count,
                      ResponseState* dy);
void AddSplitDerivatives(const CellEquations& cell, long double t, const ResponseState& y,
                         int count, long double scale, ResponseState* sum);

}  // namespace tfion
