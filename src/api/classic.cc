// The classic scheme behind the public API: the scheme's own checks and
// run, started from the precise solver's radius unless told otherwise. The
// scheme clears the floating-point flags for its fast loops; the caller's
// flags are put back after it, so a call never clears a flag it raised.
#include <tfion/classic.h>
#include <tfion/ion.h>

#include <cfenv>
#include <cfloat>
#include <string>

#include "api/guarded_call.h"
#include "api/public_status.h"
#include "classic/classic_scheme.h"
#include "core/failure_code.h"
#include "precise/solve_ion.h"
#include "state/grid_allocation.h"

namespace tfion {
namespace {

// Keeps the calling thread's floating-point exception flags across a scope.
class KeptFlags {
 public:
  KeptFlags() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
  ~KeptFlags() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
  KeptFlags(const KeptFlags&) = delete;
  KeptFlags& operator=(const KeptFlags&) = delete;

 private:
  std::fexcept_t saved_{};
};

std::string SettingsProblem(const ClassicSettings& settings) {
  if (settings.intervals < 2 || settings.intervals > kMaxLastSubscript) {
    return "intervals (NP) must be from 2 to " + std::to_string(kMaxLastSubscript);
  }
  // The radius is typed as a single's text, so it must be one.
  const long double start = settings.start;
  constexpr auto kSmallest = static_cast<long double>(FLT_MIN);
  constexpr auto kLargest = static_cast<long double>(FLT_MAX);
  if (!(start == 0.0L || (start >= kSmallest && start <= kLargest))) {
    return "start must be 0 (the precise radius) or a positive radius within singles";
  }
  return "";
}

// The status of a run of the scheme that did not end well: an overflow of
// its singles is kOverflow, memory kOutOfMemory; any other failure of its
// arithmetic (or a stop) leaves the iteration unfinished, kNoConvergence.
Status FailedRunStatus(int failure) {
  if (failure == kOverflow) return Status::kOverflow;
  if (failure == kOutOfMemory) return Status::kOutOfMemory;
  return Status::kNoConvergence;
}

// The work of CheckIonForClassic, which GuardedCall runs.
InputCheck CheckPreciseIonNotNeutral(std::string_view zText, std::string_view nText) {
  IonInput ion;
  InputCheck read = ReadIonInput(zText, nText, &ion);
  if (read.status == Status::kOk && ion.q == 0.0L) {
    read.status = Status::kBadInput;
    read.reason =
        "the classic scheme has no neutral atom (N = Z); the precise solver, without "
        "--method, solves it";
  }
  return read;
}

// The work of CheckClassicIon, which GuardedCall runs.
InputCheck CheckClassicTexts(std::string_view zText, std::string_view nText) {
  float z = 0.0f, n = 0.0f;
  InputCheck check;
  check.reason = ReadClassicIon(zText, nText, &z, &n);
  if (!check.reason.empty()) check.status = Status::kBadInput;
  return check;
}

// The work of SolveClassicScheme, which GuardedCall runs.
ClassicSchemeResult RunClassicScheme(std::string_view zText, std::string_view nText,
                                     const ClassicSettings& settings) {
  ClassicSchemeResult result;
  float z = 0.0f, n = 0.0f;
  result.reason = SettingsProblem(settings);
  if (result.reason.empty()) result.reason = ReadClassicIon(zText, nText, &z, &n);
  if (!result.reason.empty()) return result;
  long double start = settings.start;
  if (start == 0.0L) {
    // The precise radius of the ion the same texts name.
    IonInput ion;
    const InputCheck read = ReadIonInput(zText, nText, &ion);
    if (read.status != Status::kOk) {
      result.status = read.status;
      result.reason = read.reason;
      return result;
    }
    const IonSolution precise = SolveIon(ion.z, ion.n);
    if (precise.status != SolveStatus::kSolved) {
      result.status = PublicStatus(precise.status);
      result.reason = "no precise radius to start from: " + precise.reason;
      return result;
    }
    start = precise.quantities.x0;
  }
  ClassicResult run;
  {
    const KeptFlags kept;
    run = SolveClassic(z, n, settings.intervals, start);
  }
  result.z = run.Z;
  result.n = run.N;
  result.intervals = run.NP;
  result.answers = std::move(run.answers);
  for (const ClassicPass& pass : run.passes) result.passes.push_back({pass.x0, pass.f0});
  if (!run.solved) {
    result.status = FailedRunStatus(run.failure);
    result.reason = std::move(run.reason);
    return result;
  }
  result.status = Status::kOk;
  result.k = run.k;
  result.f0 = run.f0;
  result.x0 = run.x0;
  result.r0 = run.r0;
  result.electrons = run.electrons;
  result.ef = run.Ef;
  result.meanRadius = run.meanRadius;
  return result;
}

}  // namespace

ClassicSettings::ClassicSettings() noexcept : intervals(kDefaultIntervals), start(0) {}

int MaxClassicIntervals() noexcept { return kMaxLastSubscript; }

InputCheck CheckIonForClassic(std::string_view zText, std::string_view nText) noexcept {
  return GuardedCall(CheckPreciseIonNotNeutral, zText, nText);
}

InputCheck CheckClassicIon(std::string_view zText, std::string_view nText) noexcept {
  return GuardedCall(CheckClassicTexts, zText, nText);
}

ClassicSchemeResult SolveClassicScheme(std::string_view zText, std::string_view nText,
                                       const ClassicSettings& settings) noexcept {
  return GuardedCall(RunClassicScheme, zText, nText, settings);
}

}  // namespace tfion
