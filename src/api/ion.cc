// Solve: the precise solver's result in the public types. The numbers are
// copied, never recomputed, so they are the solver's to the last bit; the
// solver's profile moves into a shared handle.
#include <tfion/ion.h>

#include <algorithm>
#include <string>
#include <utility>

#include "api/guarded_call.h"
#include "api/ion_input.h"
#include "api/profile_data.h"
#include "api/public_status.h"
#include "api/solver_settings.h"
#include "precise/atom_corrections.h"
#include "precise/ion_quantities.h"
#include "precise/solve_ion.h"

namespace tfion {
namespace {

Quantities PublicQuantities(const IonQuantities& ion) {
  const IonErrors& e = ion.error;
  Quantities out;
  out.z = ion.z;
  out.n = ion.n;
  out.q = ion.q;
  out.b = ion.b;
  out.neutral = ion.neutral;
  // The error of x0 is also that of r0 and Ef.
  out.x0 = RelativeEstimate(ion.x0, e.x0);
  out.r0 = RelativeEstimate(ion.r0, e.x0);
  out.minusPhiPrime0 = RelativeEstimate(ion.slope0, e.slope0);
  out.ef = RelativeEstimate(ion.ef, e.x0);
  out.electrons = RelativeEstimate(ion.electrons, e.electrons);
  out.meanRadius = RelativeEstimate(ion.meanRadius, e.meanRadius);
  out.energy = RelativeEstimate(ion.energy, e.energy);
  out.largestError = LargestError(e);
  out.shots = ion.shots;
  out.steps = ion.steps;
  return out;
}

// The corrections of the solved ion's energy; the largest error takes
// theirs in.
void AddCorrections(const IonSolution& solution, Quantities* out) {
  const AtomCorrections c = CorrectionsOf(solution);
  Corrections& corrections = out->corrections;
  corrections.computed = true;
  corrections.scott = RelativeEstimate(c.scott, c.scottError);
  corrections.exchange = RelativeEstimate(c.exchange, c.exchangeError);
  corrections.quantum = RelativeEstimate(c.quantum, c.exchangeError);
  corrections.corrected = RelativeEstimate(c.corrected, c.correctedError);
  out->largestError = std::max({out->largestError, c.exchangeError, c.correctedError});
}

// The ion solved, once its input has been read; the reason says why not.
IonResult SolveRead(const SolverInput& input, std::string reason, const SolverSettings& settings) {
  IonResult result;
  result.reason = std::move(reason);
  if (result.reason.empty()) result.reason = SettingsProblem(settings);
  if (!result.reason.empty()) return result;
  IonSolution solution = SolveIon(input, InternalSettings(settings));
  result.status = PublicStatus(solution.status);
  result.reason = std::move(solution.reason);
  if (solution.status != SolveStatus::kSolved) return result;
  result.quantities = PublicQuantities(solution.quantities);
  if (settings.corrections) AddCorrections(solution, &result.quantities);
  result.profile =
      MakeProfile(std::move(solution.profile), solution.quantities.z, solution.quantities.b);
  return result;
}

// The work of Solve for an input, which GuardedCall runs.
IonResult SolveInput(const IonInput& ion, const SolverSettings& settings) {
  const SolverInput input = InternalInput(ion);
  return SolveRead(input, CheckIonInput(input), settings);
}

// The work of Solve for a request, which GuardedCall runs.
IonResult SolveRequest(const IonRequest& ion, const SolverSettings& settings) {
  SolverInput input;
  std::string reason = ReadIonRequest(ion, &input);
  return SolveRead(input, std::move(reason), settings);
}

}  // namespace

IonResult Solve(const IonRequest& ion, const SolverSettings& settings) noexcept {
  return GuardedCall(SolveRequest, ion, settings);
}

IonResult Solve(const IonInput& ion, const SolverSettings& settings) noexcept {
  return GuardedCall(SolveInput, ion, settings);
}

IonResult Solve(long double z, long double n, const SolverSettings& settings) noexcept {
  IonInput ion;
  ion.z = z;
  ion.n = n;
  return Solve(ion, settings);
}

}  // namespace tfion
