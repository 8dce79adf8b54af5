// The mixture's pressure balance by Newton's method on l_i = ln(rho_i / rho),
// a sum over the species for each step rather than a matrix, and the
// derivatives of the balanced mixture from the same linearisation.
#include "eos/mixture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tfion {
namespace {

constexpr int kMostSteps = 60;
constexpr long double kBalanced = 1e-14L;    // a step in ln rho_i this small ends the search
constexpr long double kNoiseFloor = 1e-12L;  // after kPatience steps, one this small will do
constexpr int kPatience = 12;
constexpr long double kLongestStep = 1.0L;  // in ln rho_i; longer steps are shortened

long double Pressure(const SpeciesState& s) { return s.electron.pressure + s.ion.pressure; }
long double Slope(const SpeciesState& s) { return s.electron.dPDLnRho + s.ion.dPDLnRho; }
long double Thermal(const SpeciesState& s) { return s.electron.dPDT + s.ion.dPDT; }

void AddPart(SpeciesPart& sum, const SpeciesPart& part, long double atoms, long double volume) {
  sum.freeEnergy += atoms * part.freeEnergy;
  sum.energy += atoms * part.energy;
  sum.entropy += atoms * part.entropy;
  sum.pressure += volume * part.pressure;
}

// The material's state from the balanced species' states.
MixtureState Combine(const std::vector<MixtureSpecies>& species,
                     const std::vector<SpeciesState>& states, const std::vector<long double>& phi,
                     long double temperature) {
  MixtureState mixture;
  mixture.status = SolveStatus::kSolved;
  mixture.solid = true;
  long double sumInverse = 0.0L, sumThermal = 0.0L;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const SpeciesState& s = states[i];
    AddPart(mixture.electron, s.electron, species[i].fraction, phi[i]);
    AddPart(mixture.ion, s.ion, species[i].fraction, phi[i]);
    mixture.zstar += species[i].fraction * s.zstar;
    mixture.solid = mixture.solid && s.solid;
    mixture.relativeError = std::max(mixture.relativeError, s.relativeError);
    mixture.responseError = std::max(mixture.responseError, s.responseError);
    sumInverse += phi[i] / Slope(s);
    sumThermal += phi[i] * Thermal(s) / Slope(s);
  }
  mixture.pressure = mixture.electron.pressure + mixture.ion.pressure;
  // One species: its own slopes, not their quotients rounded back.
  const bool alone = states.size() == 1;
  mixture.dPDLnRho = alone ? Slope(states[0]) : 1.0L / sumInverse;
  mixture.dPDT = alone ? Thermal(states[0]) : sumThermal / sumInverse;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const SpeciesState& s = states[i];
    // (dE_i/dl_i) at fixed T is V_i (P_i - T P_T,i); dl_i/dT from the balance.
    const long double shift = (mixture.dPDT - Thermal(s)) / Slope(s);
    const long double cv = s.electron.heatCapacity + s.ion.heatCapacity;
    mixture.heatCapacity +=
        species[i].fraction * (cv + s.volume * (Pressure(s) - temperature * Thermal(s)) * shift);
  }
  return mixture;
}

MixtureState Failed(SolveStatus status, std::string reason) {
  MixtureState failed;
  failed.status = status;
  failed.reason = std::move(reason);
  return failed;
}

}  // namespace

long double MeanMolarMass(const std::vector<MixtureSpecies>& species) {
  long double mean = 0.0L;
  for (const MixtureSpecies& one : species) mean += one.fraction * one.molarMass;
  return mean;
}

// Newton's method on l_i = ln(rho_i / rho): with the pressures P_i(l_i) and
// their slopes P'_i = dP_i/dl_i, the step that meets P_i = P for a common P
// and keeps sum phi_i = 1 (phi_i = x_i rho / rho_i the volume fractions,
// linearised as phi_i (1 - dl_i)) is dl_i = (P - P_i)/P'_i with
// P = (sum phi_i - 1 + sum phi_i P_i/P'_i) / sum(phi_i/P'_i), a sum over the
// species, not a matrix. Started from volumes per atom in proportion to
// 1 + Z_i (one species: at the material's density, balanced at once, its
// state the species'), each cell's search from the last step's mu.
// The derivatives follow from the same linearisation: at fixed rho,
// dl_i = (dP - P_T,i dT)/P'_i and sum phi_i dl_i = d ln rho.
MixtureState SolveMixture(const std::vector<MixtureSpecies>& species, long double density,
                          long double temperature) {
  const std::size_t n = species.size();
  const long double mean = MeanMolarMass(species);
  std::vector<long double> massFraction(n), logRatio(n, 0.0L), phi(n), step(n);
  for (std::size_t i = 0; i < n; ++i) {
    massFraction[i] = species[i].fraction * species[i].molarMass / mean;
  }
  // The first guess: each species' volume per atom in proportion to
  // 1 + Z_i, as in the ideal plasma (log(rho_i/rho) = log(A_i/(1+Z_i)) less
  // its mean over the volume); one species stays at the material's density.
  if (n > 1) {
    long double guess = 0.0L;
    for (std::size_t i = 0; i < n; ++i) {
      logRatio[i] = std::log(species[i].molarMass / (1.0L + species[i].z));
      guess += massFraction[i] * std::exp(-logRatio[i]);
    }
    for (std::size_t i = 0; i < n; ++i) logRatio[i] += std::log(guess);
  }
  std::vector<SpeciesState> states(n);
  std::vector<CellSettings> settings(n);
  for (int iteration = 0; iteration <= kMostSteps; ++iteration) {
    long double sumPhi = 0.0L, sumInverse = 0.0L, sumPressure = 0.0L;
    for (std::size_t i = 0; i < n; ++i) {
      states[i] = SolveSpecies(species[i].z, species[i].molarMass, density * std::exp(logRatio[i]),
                               temperature, settings[i]);
      // The next step's cell starts its search from this one's mu.
      settings[i].firstTheta = ThetaNear(species[i].z, states[i].mu, temperature);
      if (states[i].status != SolveStatus::kSolved) {
        return Failed(states[i].status, states[i].reason);
      }
      if (!(Slope(states[i]) > 0.0L)) {
        return Failed(SolveStatus::kNoConvergence,
                      "the pressure balance of the species has no solution (a species' pressure "
                      "does not grow with its density)");
      }
      phi[i] = massFraction[i] * std::exp(-logRatio[i]);
      sumPhi += phi[i];
      sumInverse += phi[i] / Slope(states[i]);
      sumPressure += phi[i] * Pressure(states[i]) / Slope(states[i]);
    }
    const long double common = (sumPhi - 1.0L + sumPressure) / sumInverse;
    long double longest = 0.0L, stiffest = 0.0L;
    for (std::size_t i = 0; i < n; ++i) {
      step[i] = (common - Pressure(states[i])) / Slope(states[i]);
      longest = std::max(longest, std::fabs(step[i]));
      stiffest = std::max(stiffest, Slope(states[i]) / std::fabs(Pressure(states[i])));
    }
    if (!std::isfinite(longest)) break;
    if (longest <= kBalanced || (iteration >= kPatience && longest <= kNoiseFloor)) {
      MixtureState mixture = Combine(species, states, phi, temperature);
      mixture.relativeError =
          std::max(mixture.relativeError, longest * stiffest + std::fabs(sumPhi - 1.0L));
      mixture.iterations = iteration;
      for (std::size_t i = 0; i < n; ++i) {
        mixture.densities.push_back(density * std::exp(logRatio[i]));
      }
      return mixture;
    }
    const long double shorten = longest > kLongestStep ? kLongestStep / longest : 1.0L;
    for (std::size_t i = 0; i < n; ++i) logRatio[i] += shorten * step[i];
  }
  return Failed(SolveStatus::kNoConvergence,
                "the pressure balance of the species did not converge");
}

}  // namespace tfion
