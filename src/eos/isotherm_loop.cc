// The steepest fall of an isotherm: the grid's least slope, then Brent's
// method on the curvature d^2P/drho^2 between the grid points either side.
// The curvature comes from central differences of the model's own dP/drho,
// whose steps (1e-4 in ln rho) balance truncation against its rounding.
#include "eos/isotherm_loop.h"

#include <cmath>
#include <optional>
#include <vector>

#include "eos/root_finding.h"

namespace tfion {
namespace {

constexpr std::size_t kGrid = 48;
constexpr long double kStep = 1e-4L;  // the difference step in ln rho

// d(dP/drho)/d ln rho at density, or nullopt where a state fails.
std::optional<long double> Curvature(const ThermoFunction& eos, long double temperature,
                                     long double density) {
  const ThermoPoint up = eos(density * std::exp(kStep), temperature);
  const ThermoPoint down = eos(density * std::exp(-kStep), temperature);
  if (!up.ok || !down.ok) return std::nullopt;
  return (up.dPdRho - down.dPdRho) / (2.0L * kStep);
}

}  // namespace

SteepestFall FindSteepestFall(const ThermoFunction& eos, long double temperature, long double low,
                              long double high) {
  SteepestFall fall;
  std::vector<long double> densities(kGrid), slopes(kGrid);
  std::size_t least = 0;
  for (std::size_t i = 0; i < kGrid; ++i) {
    densities[i] = low * std::pow(high / low, static_cast<long double>(i) /
                                                  static_cast<long double>(kGrid - 1));
    const ThermoPoint point = eos(densities[i], temperature);
    if (!point.ok) {
      fall.failed = true;
      fall.reason = point.reason;
      return fall;
    }
    slopes[i] = point.dPdRho;
    if (slopes[i] < slopes[least]) least = i;
  }
  if (least == 0 || least == kGrid - 1) {
    fall.reason = "the isotherm's slope has no least value inside the range of densities";
    return fall;
  }
  const long double a = std::log(densities[least - 1]), b = std::log(densities[least + 1]);
  const std::optional<long double> ca = Curvature(eos, temperature, densities[least - 1]);
  const std::optional<long double> cb = Curvature(eos, temperature, densities[least + 1]);
  if (!ca || !cb) {
    fall.failed = true;
    fall.reason = "a state near the isotherm's steepest fall failed";
    return fall;
  }
  const auto curvature = [&](long double lnRho) {
    return Curvature(eos, temperature, std::exp(lnRho));
  };
  const std::optional<long double> root = BrentRoot(curvature, a, b, *ca, *cb, 1e-12L);
  if (!root) {
    fall.reason = "the isotherm's curvature has no zero beside its steepest fall";
    return fall;
  }
  fall.density = std::exp(*root);
  fall.point = eos(fall.density, temperature);
  if (!fall.point.ok) {
    fall.failed = true;
    fall.reason = fall.point.reason;
    return fall;
  }
  fall.slope = fall.point.dPdRho;
  fall.ok = true;
  return fall;
}

}  // namespace tfion
