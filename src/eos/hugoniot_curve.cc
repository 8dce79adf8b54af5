// The Hugoniot traced by continuation in ln(P - P00): each point is Newton's
// method on the pair (P - P_k, the Rankine-Hugoniot energy relation) in
// (ln rho, ln T), started from the points below extrapolated, with the step
// in pressure shortened where Newton's method does not converge.
#include "eos/hugoniot_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tfion {
namespace {

struct Solved {
  long double x = 0.0L;  // ln rho
  long double y = 0.0L;  // ln T
  ThermoPoint point;
  long double residual = 0.0L;
};

// The energy relation's residual H = E - E00 - (P + P00)(V00 - V)/2.
long double EnergyResidual(const HugoniotStart& start, long double density,
                           const ThermoPoint& point) {
  return point.energy - start.energy -
         0.5L * (point.pressure + start.pressure) * (start.initialVolume - 1.0L / density);
}

// The two residuals of a trial state, each scaled to its natural size, and
// the larger of them.
struct Trial {
  ThermoPoint point;
  long double rp = 0.0L, rh = 0.0L;  // P - P_k and H
  long double error = 0.0L;          // max(|rp| / (P_k - P00), |rh| / (u_p^2 / 2))
};

// Fills in the residuals of the trial's state at `density`.
void Score(const HugoniotStart& start, long double target, long double density, Trial& trial) {
  const long double jump = target - start.pressure;
  const long double volumeJump =
      std::max(std::fabs(start.initialVolume - 1.0L / density), 1e-12L * start.initialVolume);
  trial.rp = trial.point.pressure - target;
  trial.rh = EnergyResidual(start, density, trial.point);
  trial.error =
      std::max(std::fabs(trial.rp) / jump, std::fabs(trial.rh) / (0.5L * jump * volumeJump));
}

Trial Evaluate(const ThermoFunction& eos, const HugoniotStart& start, long double target,
               long double x, long double y) {
  Trial trial;
  const long double density = std::exp(x);
  trial.point = eos(density, std::exp(y));
  if (!trial.point.ok || !std::isfinite(trial.point.pressure) ||
      !std::isfinite(trial.point.energy)) {
    trial.point.ok = false;
    trial.error = std::numeric_limits<long double>::infinity();
    return trial;
  }
  Score(start, target, density, trial);
  return trial;
}

// Newton's method from (x, y) for the point at pressure `target`, damped by
// halving the step until the scaled residual falls, until the residual or
// the step is at rounding. The result where it converged (the step at
// rounding, or stalled with the residual below 1e-6), else nullopt: in weak
// shocks u_p^2 / 2 is so small that the model's rounding of E is a large
// part of it, and the step in (ln rho, ln T) tells convergence better.
std::optional<Solved> SolveAt(const ThermoFunction& eos, const HugoniotStart& start,
                              long double target, long double x, long double y,
                              std::string* reason) {
  Trial trial = Evaluate(eos, start, target, x, y);
  if (!trial.point.ok) {
    *reason = trial.point.reason;
    return std::nullopt;
  }
  bool atRounding = false;
  for (int iteration = 0; iteration < 60 && trial.error > 1e-16L; ++iteration) {
    const ThermoPoint& p = trial.point;
    const long double density = std::exp(x), temperature = std::exp(y);
    const long double volumeJump = start.initialVolume - 1.0L / density;
    // d/d ln rho and d/d ln T of P and of H.
    const long double px = density * p.dPdRho, py = temperature * p.dPdT;
    const long double hx = density * (p.dEdRho - 0.5L * p.dPdRho * volumeJump) -
                           0.5L * (p.pressure + start.pressure) / density;
    const long double hy = temperature * (p.dEdT - 0.5L * p.dPdT * volumeJump);
    const long double det = px * hy - py * hx;
    if (!(std::fabs(det) > 0.0L) || !std::isfinite(det)) break;
    long double dx = (-trial.rp * hy + trial.rh * py) / det;
    long double dy = (-trial.rh * px + trial.rp * hx) / det;
    // The second-order error of a step taken on the linearisation, in the
    // residual's scale: the step squared times the energies over u_p^2/2.
    const long double kinetic = 0.5L * (target - start.pressure) * std::fabs(volumeJump);
    const long double squared = std::fmax(dx * dx, dy * dy) *
                                (std::fabs(p.energy) + std::fabs(start.energy) +
                                 std::fabs(p.pressure * start.initialVolume)) /
                                kinetic;
    if (squared <= 1e-14L) {
      // The last step is taken on the linearisation itself, whose error is
      // that, far below the model's own: it saves solving the state once
      // more. P, E, F, S follow their derivatives (dF = -S dT + P/rho^2 drho).
      ThermoPoint& q = trial.point;
      const long double pressure = q.pressure;
      q.pressure += px * dx + py * dy;
      q.energy += density * p.dEdRho * dx + temperature * p.dEdT * dy;
      q.freeEnergy += pressure / density * dx - temperature * q.entropy * dy;
      q.entropy += -p.dPdT / density * dx + p.dEdT * dy;
      x += dx;
      y += dy;
      Score(start, target, std::exp(x), trial);
      trial.error = std::max(trial.error, squared);
      break;
    }
    // Long steps are the predictor's misses, not Newton's: keep them short.
    const long double shrink = std::min({1.0L, 0.5L / std::fabs(dx), 1.0L / std::fabs(dy)});
    dx *= shrink;
    dy *= shrink;
    // Near the root, a full step that does not lower the residual means the
    // residual is at the model's rounding: stop there rather than search.
    const long double least = trial.error < 1e-11L ? 0.9L : 1e-6L;
    bool improved = false;
    for (long double lambda = 1.0L; lambda > least; lambda *= 0.5L) {
      const Trial next = Evaluate(eos, start, target, x + lambda * dx, y + lambda * dy);
      if (next.point.ok && next.error < trial.error) {
        x += lambda * dx;
        y += lambda * dy;
        trial = next;
        improved = true;
        break;
      }
    }
    // A step this short is at the model's own rounding: the point is found.
    // A step under 1e-7 that does not lower the residual is lost in the
    // model's rounding too: in the weakest shocks u_p^2/2 is so small that
    // the rounding of E (1e-17 of a heavy element's cell energy) is a part
    // of it; the point is then placed to 1e-7 in ln rho and ln T.
    atRounding = (std::fabs(dx) < 1e-12L && std::fabs(dy) < 1e-12L) ||
                 (!improved && std::fabs(dx) < 1e-7L && std::fabs(dy) < 1e-7L);
    if (!improved || atRounding) break;
  }
  if (!(trial.error <= 1e-6L) && !atRounding) {
    *reason = "the Rankine-Hugoniot relations have no solution near the curve";
    return std::nullopt;
  }
  Solved solved;
  solved.x = x;
  solved.y = y;
  solved.point = trial.point;
  solved.residual = trial.error;
  return solved;
}

}  // namespace

ShockSpeeds SpeedsBehind(const HugoniotStart& start, long double density, long double pressure) {
  ShockSpeeds speeds;
  const long double jump = pressure - start.pressure;
  const long double volumeJump = start.initialVolume - 1.0L / density;
  if (jump <= 0.0L || volumeJump <= 0.0L) return speeds;
  speeds.particle = std::sqrt(jump * volumeJump);
  speeds.shock = start.initialVolume * std::sqrt(jump / volumeJump);
  return speeds;
}

HugoniotCurve TraceHugoniot(const ThermoFunction& eos, const HugoniotStart& start,
                            const std::vector<long double>& pressures) {
  HugoniotCurve curve;
  if (pressures.empty()) return curve;
  for (std::size_t i = 0; i < pressures.size(); ++i) {
    if (!(pressures[i] > (i == 0 ? start.pressure : pressures[i - 1]))) {
      curve.status = SolveStatus::kBadInput;
      curve.reason = "the pressures must grow from above the initial pressure";
      return curve;
    }
  }
  // The first step: a weak shock, compressing by about 1e-3 (from the sound
  // speed at the start), where the start itself is a good first guess. A
  // porous start has no weak shocks near it: its first point is the first
  // pressure asked for.
  const ThermoPoint first = eos(start.density, start.temperature);
  if (!first.ok) {
    curve.status = SolveStatus::kNoConvergence;
    curve.reason = first.reason;
    return curve;
  }
  long double soundSquare = first.dPdRho;
  if (first.dEdT > 0.0L) {
    soundSquare +=
        start.temperature * first.dPdT * first.dPdT / (start.density * start.density * first.dEdT);
  }
  long double weak = 1e-3L * start.density * std::fabs(soundSquare);
  const bool porous = start.initialVolume * start.density > 1.0L + 1e-15L;
  if (porous || !(weak > 0.0L) || !std::isfinite(weak)) weak = pressures.front() - start.pressure;

  std::vector<Solved> history;  // the last three points solved, for the predictor
  std::vector<long double> historyS;
  long double s = std::log(std::min(weak, pressures.front() - start.pressure));
  long double step = 0.5L;
  std::size_t next = 0;
  bool firstStep = true;
  while (next < pressures.size()) {
    const long double targetS = std::log(pressures[next] - start.pressure);
    const long double trialS = firstStep ? s : std::min(targetS, s + step);
    long double x = std::log(start.density), y = std::log(start.temperature);
    if (history.empty() && !porous && soundSquare > 0.0L) {
      // A weak shock is nearly isentropic: d ln rho = dP / (rho c^2) and
      // d ln T = Gamma d ln rho.
      const long double compression = std::exp(trialS) / (start.density * soundSquare);
      x += compression;
      if (first.dEdT > 0.0L) y += first.dPdT / (start.density * first.dEdT) * compression;
    } else if (history.size() == 1) {
      x = history[0].x;
      y = history[0].y;
    } else if (history.size() >= 2) {
      // Lagrange's polynomial through the last two or three points, in s.
      x = y = 0.0L;
      for (std::size_t i = 0; i < history.size(); ++i) {
        long double weight = 1.0L;
        for (std::size_t j = 0; j < history.size(); ++j) {
          if (j != i) weight *= (trialS - historyS[j]) / (historyS[i] - historyS[j]);
        }
        x += weight * history[i].x;
        y += weight * history[i].y;
      }
    }
    std::string why;
    const std::optional<Solved> solved =
        SolveAt(eos, start, start.pressure + std::exp(trialS), x, y, &why);
    if (!solved) {
      step *= 0.25L;
      if (firstStep || step < 1e-5L) {
        curve.status = SolveStatus::kNoConvergence;
        curve.reason = why;
        return curve;
      }
      continue;
    }
    firstStep = false;
    s = trialS;
    if (history.size() == 3) {
      history.erase(history.begin());
      historyS.erase(historyS.begin());
    }
    history.push_back(*solved);
    historyS.push_back(s);
    // Strong shocks follow power laws in P, which the predictor follows
    // well over long steps.
    step = std::min(3.0L, 2.0L * step);
    curve.reached = solved->point.pressure;
    while (next < pressures.size() && std::log(pressures[next] - start.pressure) <= s) {
      if (std::log(pressures[next] - start.pressure) == s) {
        HugoniotPoint point;
        point.density = std::exp(solved->x);
        point.temperature = std::exp(solved->y);
        point.pressure = solved->point.pressure;
        point.energy = solved->point.energy;
        const ShockSpeeds speeds = SpeedsBehind(start, point.density, point.pressure);
        point.shockSpeed = speeds.shock;
        point.particleSpeed = speeds.particle;
        point.residual = solved->residual;
        curve.points.push_back(point);
      }
      ++next;
    }
  }
  return curve;
}

}  // namespace tfion
