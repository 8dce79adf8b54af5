// With w = V + mu the local Fermi energy and eta = w / T, the correction is
// Delta F = -(1 / (3 pi^3)) integral of T^2 Y(eta) d^3r, Y = F_1/2 F_-1/2 / 2
// + (3/2) K (quantum and exchange), and its potential chi = r delta w solves
// chi'' = 4 pi [(dn/dw) chi + r nu] with nu = T Y'(eta) / (3 pi^3),
// chi(0) = 0 and chi'(R) = chi(R) / R (the cell stays neutral). chi is a
// homogeneous solution h plus a particular one p, both integrated inwards
// from the edge in t = (r / b)^(1/2) beside the cell's own potential; the
// integral of K goes by parts into the edge's K and the potential's slope.
// Delta S = (1 / (3 pi^3)) integral of T (2 Y - eta Y') d^3r + integral of
// delta w (dn/dT at fixed w) d^3r, whose local functions go to the
// degenerate expansions from eta = 45 on, where the exact forms cancel.
#include "cell/qe_correction.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "cell/cold_limit.h"
#include "cell/degenerate_series.h"
#include "cell/exchange_integral.h"
#include "cell/extrapolated_steps.h"
#include "cell/fermi_dirac.h"
#include "cell/fermi_dirac_slope.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kRoot2 = 1.414213562373095048801688724209698079L;
constexpr long double kScaledFrom = 10.0L;
constexpr long double kDensityUnit = kRoot2 / (kPi * kPi);  // n = this T^(3/2) F_1/2
constexpr long double kSourceUnit = 1.0L / (3.0L * kPi * kPi * kPi);

// The local functions at w and T (T = 0 for the cold cell): dn/dw, n,
// T^2 Y_q = T^2 F_1/2 F_-1/2 / 2, T Y' (the source's), G = T F_-1/2^2 (K's
// slope times T), T (2 Y - eta Y') and dn/dT at fixed w. For the cold cell
// the last two are -pi^2 ln w and the coefficient of T in dn/dT.
struct Local {
  long double dndw, n, quantum, source, slope, entropy, heat;
};

// The degenerate forms at eta = w / T >= 10 (the Fermi-Dirac functions
// scaled by their powers of eta) or at T = 0; `expansions` chooses the
// Sommerfeld expansions of the entropy's two local functions (at T = 0 their
// limits), else they are left 0.
Local DegenerateAt(const DegenerateSeries& series, long double w, long double temperature,
                   bool expansions) {
  long double m = 2.0L, h = 2.0L / 3.0L, d = 1.0L;
  const long double root = std::sqrt(w);
  long double entropy = 0.0L, heat = 0.0L;
  if (temperature == 0.0L && expansions) {
    entropy = -kPi * kPi * std::log(w);
    heat = kDensityUnit * kPi * kPi / 6.0L / root;
  }
  if (temperature > 0.0L) {
    const long double eta = w / temperature;
    const FermiDiracValues s = ScaledFermiDiracHalves(eta);
    m = s.minusHalf;
    h = s.half;
    d = ScaledFermiDiracMinusHalfSlope(eta);
    entropy = heat = 0.0L;
    if (expansions) {
      entropy = temperature * EntropyFunction(series, eta);
      heat = kDensityUnit * temperature / root * ScaledHeatSlope(series, eta);
    }
  }
  return {0.5L * kDensityUnit * root * m,
          kDensityUnit * w * root * h,
          0.5L * w * w * h * m,
          w * (1.75L * m * m + 0.5L * h * d),
          w * m * m,
          entropy,
          heat};
}

// The local functions at T > 0: with `exact` the exact forms of the
// entropy's functions but for the 3 K of 2 Y - eta Y' (its integral goes by
// parts), used from the edge to a little past eta = 45; else their
// expansions, used from there to the nucleus. Each part of the shot so has
// right sides smooth in its state (a switch inside a step would stall the
// extrapolation).
Local LocalAt(const DegenerateSeries& series, long double w, long double temperature, bool exact,
              bool coldEntropy = false) {
  if (temperature == 0.0L) return DegenerateAt(series, w, 0.0L, coldEntropy);
  const long double eta = w / temperature;
  if (!exact) return DegenerateAt(series, w, temperature, true);
  const HalvesWithSlope f = FermiDiracHalvesWithSlope(eta);
  const long double d = f.slope;
  const long double fm2 = f.minusHalf * f.minusHalf;
  const long double quantumEntropy = f.half * f.minusHalf - eta * (0.25L * fm2 + 0.5L * f.half * d);
  const long double exchangeEntropy = -1.5L * eta * fm2;
  const long double root = std::sqrt(temperature);
  Local l;
  if (eta >= kScaledFrom) {
    l = DegenerateAt(series, w, temperature, false);
  } else {
    l = {0.5L * kDensityUnit * root * f.minusHalf,
         kDensityUnit * temperature * root * f.half,
         0.5L * temperature * temperature * f.half * f.minusHalf,
         temperature * (1.75L * fm2 + 0.5L * f.half * d),
         temperature * fm2,
         0.0L,
         0.0L};
  }
  l.entropy = temperature * (quantumEntropy + exchangeEntropy);
  l.heat = kDensityUnit * root * (1.5L * f.half - 0.5L * eta * f.minusHalf);
  return l;
}

// The components integrated inwards, as functions of t = (r / b)^(1/2),
// x = t^2: chi = r V / Z (0 with zero slope at the edge; w = mu + Z chi / r)
// and its x-slope; h, p and their x-slopes; the
// integrals over x of x^2 T^2 Y_q, x G (x chi' - chi), x^2 T
// (2 Y - eta Y'), x (dn/dT) h and x (dn/dT) p; and K(eta) itself while
// eta < 45 (frozen from there on).
enum Component : std::size_t {
  kChi,
  kChiSlope,
  kH,
  kHSlope,
  kP,
  kPSlope,
  kQuantum,
  kByParts,
  kEntropy,
  kHeatH,
  kHeatP,
  kCount
};

struct Cell {
  long double z, b, temperature;
  bool coldEntropy;  // at T = 0, the entropy's integrals too (for S in the cold limit)
};

struct Run {
  bool finished = false;
  long double y[kCount] = {};
  // The integral of 3 T K d^3r over the shell where eta < 45 (to where the
  // exact forms gave way), by parts: 3 T [V K]_inner^edge minus the slope's
  // part of kByParts there.
  long double shellExchange = 0.0L;
  long double shellScale = 0.0L;  // the sum of the magnitudes of its terms
  int steps = 0;
  int evaluations = 0;
};

Run Integrate(const Cell& cell, const DegenerateSeries& series, long double radius, long double mu,
              long double edgeK, long double tolerance) {
  const long double x0 = radius / cell.b;
  const long double b2 = 4.0L * kPi * cell.b * cell.b;  // 4 pi b^2
  const long double densityUnit = 4.0L * kPi * cell.b * cell.b * cell.b / cell.z;
  const long double temperature = cell.temperature;
  const auto eta = [&](long double t, const long double* y) {
    return (mu + cell.z * y[kChi] / (cell.b * t * t)) / temperature;
  };
  auto rhs = [&](bool exact, long double t, const long double* y, long double* dy) {
    const long double x = t * t;
    const long double w = mu + cell.z * y[kChi] / (cell.b * x);
    const Local l = LocalAt(series, w, temperature, exact, cell.coldEntropy);
    const long double t2 = 2.0L * t;
    const long double bend = x * y[kChiSlope] - y[kChi];  // x^2 (b / Z) dw / dx
    dy[kChi] = t2 * y[kChiSlope];
    dy[kChiSlope] = t2 * x * densityUnit * l.n;
    dy[kH] = t2 * y[kHSlope];
    dy[kHSlope] = t2 * b2 * l.dndw * y[kH];
    dy[kP] = t2 * y[kPSlope];
    dy[kPSlope] = t2 * b2 * (l.dndw * y[kP] + cell.b * x * kSourceUnit * l.source);
    dy[kQuantum] = t2 * x * x * l.quantum;
    dy[kByParts] = t2 * x * l.slope * bend;
    dy[kEntropy] = t2 * x * x * l.entropy;
    dy[kHeatH] = t2 * x * l.heat * y[kH];
    dy[kHeatP] = t2 * x * l.heat * y[kP];
  };
  Run run;
  run.y[kH] = radius;
  run.y[kHSlope] = cell.b;
  long double t = std::sqrt(x0);
  // While eta < 45 (at T > 0), the exact forms; from there on the
  // degenerate expansions.
  if (temperature > 0.0L && eta(t, run.y) < kDegenerateFrom) {
    const auto carrying = [&](long double s, const long double* y, long double* dy) {
      rhs(true, s, y, dy);
    };
    const auto degenerate = [&](long double s, const long double* y) {
      return eta(s, y) >= kDegenerateFrom;
    };
    long double end = 0.0L;
    const ExtrapolatedRun r =
        IntegrateExtrapolated<kCount>(carrying, t, 0.0L, run.y, tolerance, degenerate, &end);
    run.evaluations += r.evaluations;
    run.steps += r.steps;
    if (!r.finished) return run;
    t = end;
    const long double inner = cell.b * t * t;  // r there
    const long double innerVolume = 4.0L * kPi / 3.0L * inner * inner * inner;
    const long double innerK =
        ThermalExchangeIntegral(mu + cell.z * run.y[kChi] / inner, temperature);
    const long double volume = 4.0L * kPi / 3.0L * radius * radius * radius;
    const long double slopePart = -(4.0L * kPi * cell.b * cell.b * cell.z / 3.0L) * run.y[kByParts];
    run.shellExchange = 3.0L / temperature * (volume * edgeK - innerVolume * innerK - slopePart);
    run.shellScale =
        3.0L / temperature *
        (std::fabs(volume * edgeK) + std::fabs(innerVolume * innerK) + std::fabs(slopePart));
  }
  if (t > 0.0L) {
    const auto frozen = [&](long double s, const long double* y, long double* dy) {
      rhs(false, s, y, dy);
    };
    const ExtrapolatedRun r = IntegrateExtrapolated<kCount>(frozen, t, 0.0L, run.y, tolerance);
    run.evaluations += r.evaluations;
    run.steps += r.steps;
    run.finished = r.finished;
  } else {
    run.finished = true;
  }
  return run;
}

struct Shifts {
  long double mu, pressure, freeEnergy, entropy, edge, centre;
  // The sums of the magnitudes of the terms of F, P and S, and of c's part
  // of mu and P.
  long double freeEnergyScale, pressureScale, entropyScale, edgeScale, edgeDensity;
};

// The shifts from one run. At T = 0 S is 0; in the cold limit (cell
// integrated at T = 0, `temperature` > 0) S is its leading term in T.
Shifts ShiftsOf(const Cell& cell, const DegenerateSeries& series, long double radius,
                long double mu, long double edgeK, long double temperature, const Run& run) {
  const long double b = cell.b;
  const long double volume = 4.0L * kPi / 3.0L * radius * radius * radius;
  const long double b3 = 4.0L * kPi * b * b * b;
  // The integrals ran from the edge inwards: each is minus its integral outwards.
  const long double quantum = -b3 * run.y[kQuantum];
  const long double byParts = -(4.0L * kPi * b * b * cell.z / 3.0L) * run.y[kByParts];
  const long double integralY = quantum + 1.5L * (volume * edgeK - byParts);
  const long double c = -run.y[kP] / run.y[kH];
  const Local edge = DegenerateAt(series, mu, 0.0L, true);
  const Local warmEdge =
      cell.temperature > 0.0L ? LocalAt(series, mu, cell.temperature, true) : edge;
  Shifts s;
  s.freeEnergyScale =
      kSourceUnit * (std::fabs(quantum) + 1.5L * (std::fabs(volume * edgeK) + std::fabs(byParts)));
  s.edge = c;
  s.centre = (c * run.y[kHSlope] + run.y[kPSlope]) / b;
  s.freeEnergy = -kSourceUnit * integralY;
  s.pressure = kSourceUnit * (warmEdge.quantum + 1.5L * edgeK) + warmEdge.n * c;
  s.pressureScale =
      kSourceUnit * std::fabs(warmEdge.quantum + 1.5L * edgeK) + std::fabs(warmEdge.n * c);
  s.edgeDensity = warmEdge.n;
  s.mu = c + kPi / 6.0L * warmEdge.dndw;
  const long double local = -b3 * run.y[kEntropy] + run.shellExchange;
  const long double heat = -4.0L * kPi * b * b * (c * run.y[kHeatH] + run.y[kHeatP]);
  const long double heatScale =
      4.0L * kPi * b * b * (std::fabs(c * run.y[kHeatH]) + std::fabs(run.y[kHeatP]));
  s.entropyScale = kSourceUnit * (std::fabs(b3 * run.y[kEntropy]) + run.shellScale) + heatScale;
  s.edgeScale = std::fabs(c);
  if (cell.temperature > 0.0L) {
    s.entropy = kSourceUnit * local + heat;
  } else if (temperature > 0.0L) {
    // T (2 Y - eta Y') -> T (-pi^2 ln w + pi^2 ln T + pi^2 / 2 + pi^2 / 9 + 3 C_K).
    const long double constant =
        kPi * kPi * (std::log(temperature) + 0.5L + 1.0L / 9.0L) + 3.0L * series.exchangeConstant;
    s.entropy = temperature * (kSourceUnit * (local + volume * constant) + heat);
    s.entropyScale =
        temperature * (kSourceUnit * (std::fabs(local) + std::fabs(volume * constant)) + heatScale);
  } else {
    s.entropy = 0.0L;
  }
  return s;
}

QeCorrection Failed(SolveStatus status, const char* reason) {
  QeCorrection q;
  q.status = status;
  q.reason = reason;
  return q;
}

}  // namespace

QeCorrection CorrectCell(const CellResult& result, const QeSettings& settings) {
  if (result.status != SolveStatus::kSolved) return Failed(result.status, "the cell is not solved");
  const long double tau = result.lengthScale * result.temperature / result.z;
  const long double temperature = result.temperature;
  const bool cold =
      temperature == 0.0L || IsColdLimit(result.mu * result.lengthScale / result.z, tau);
  const Cell cell{result.z, result.lengthScale, cold ? 0.0L : temperature,
                  cold && temperature > 0.0L};
  const DegenerateSeries series = MakeDegenerateSeries();
  // T^2 K at the edge, the same for both runs.
  const long double edgeK = ThermalExchangeIntegral(result.mu, cell.temperature);
  const Run run = Integrate(cell, series, result.radius, result.mu, edgeK, settings.tolerance);
  if (!run.finished) {
    return Failed(SolveStatus::kNoConvergence,
                  "the correction's equations could not be integrated");
  }
  const Shifts s = ShiftsOf(cell, series, result.radius, result.mu, edgeK, temperature, run);
  QeCorrection q;
  q.steps = run.steps;
  q.evaluations = run.evaluations;
  q.deltaMu = s.mu;
  q.deltaPressure = s.pressure;
  q.deltaFreeEnergy = s.freeEnergy;
  q.deltaEntropy = s.entropy;
  q.deltaEnergy = s.freeEnergy + temperature * s.entropy;
  q.edgePotential = s.edge;
  q.centrePotential = s.centre;
  // The tolerance once a step, the rounding of the sums, and the cell's own
  // error, which moves the shifts by as much relative to them.
  const long double relative = settings.tolerance * static_cast<long double>(run.steps + 1) +
                               1e-17L + std::fmax(result.relativeError, 0.0L);
  const long double edgeError = relative * s.edgeScale;
  q.errorFreeEnergy = relative * s.freeEnergyScale;
  q.errorMu = relative * std::fabs(s.mu) + edgeError;
  q.errorPressure = relative * s.pressureScale + edgeError * s.edgeDensity;
  q.errorEntropy = relative * s.entropyScale;
  if (cold && temperature > 0.0L) {
    // The terms past the leading one are smaller by (T / mu)^2 < 1e-20.
    q.errorEntropy += 1e-19L * std::fabs(s.entropy);
  }
  q.errorEnergy = q.errorFreeEnergy + temperature * q.errorEntropy;
  if (!std::isfinite(q.deltaMu + q.deltaPressure + q.deltaEnergy + q.deltaFreeEnergy +
                     q.deltaEntropy)) {
    return Failed(SolveStatus::kOverflow,
                  "the correction lies beyond the range of extended numbers");
  }
  q.status = SolveStatus::kSolved;
  return q;
}

}  // namespace tfion
