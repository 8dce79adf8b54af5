// The critical temperature as the zero of the least slope of the isotherm,
// m(T) = min over rho of (dP/drho)_T, which changes sign there and is smooth
// in T (its minimiser's error enters m only at second order), by Brent's
// method on a bracket found by doubling and halving T.
#include "eos/critical_point.h"

#include <cmath>
#include <optional>

#include "eos/isotherm_loop.h"
#include "eos/root_finding.h"

namespace tfion {

CriticalSolution FindCriticalPoint(const ThermoFunction& eos, long double guess, long double low,
                                   long double high) {
  CriticalSolution result;
  std::string why;
  const auto leastSlope = [&](long double temperature) -> std::optional<long double> {
    const SteepestFall fall = FindSteepestFall(eos, temperature, low, high);
    if (!fall.ok) {
      why = fall.reason;
      return std::nullopt;
    }
    return fall.slope;
  };
  const auto fail = [&](const std::string& what) {
    result.status = SolveStatus::kNoConvergence;
    result.reason = why.empty() ? what : what + ": " + why;
    return result;
  };
  long double cold = guess, hot = guess;
  std::optional<long double> coldSlope = leastSlope(cold);
  if (!coldSlope) return fail("the isotherms were not solved");
  std::optional<long double> hotSlope = coldSlope;
  for (int i = 0; i < 60 && coldSlope && *coldSlope > 0.0L; ++i) {
    hot = cold;
    hotSlope = coldSlope;
    cold *= 0.5L;
    coldSlope = leastSlope(cold);
  }
  for (int i = 0; i < 60 && hotSlope && *hotSlope < 0.0L; ++i) {
    cold = hot;
    coldSlope = hotSlope;
    hot *= 2.0L;
    hotSlope = leastSlope(hot);
  }
  if (!coldSlope || !hotSlope || *coldSlope > 0.0L || *hotSlope < 0.0L) {
    why.clear();
    return fail("no isotherm has a van der Waals loop");
  }
  // In ln T, so that the tolerance is relative whatever the unit of T.
  const auto leastSlopeLn = [&](long double lnT) { return leastSlope(std::exp(lnT)); };
  const std::optional<long double> lnCritical =
      BrentRoot(leastSlopeLn, std::log(cold), std::log(hot), *coldSlope, *hotSlope, 1e-14L);
  if (!lnCritical) return fail("the critical temperature was not found");
  const std::optional<long double> critical = std::exp(*lnCritical);
  const SteepestFall fall = FindSteepestFall(eos, *critical, low, high);
  if (!fall.ok) return fail("the critical density was not found");
  result.temperature = *critical;
  result.density = fall.density;
  result.pressure = fall.point.pressure;
  return result;
}

}  // namespace tfion
