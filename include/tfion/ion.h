// One ion of the Thomas-Fermi model solved at once by the precise solver: Z
// and N in; out, the ion's quantities, each beside an estimate of its
// relative error, and the solution itself as a profile to evaluate anywhere.
// Units are atomic (bohr, hartree). Every number is a long double, on x86-64
// the x87 80-bit format the solver computes in, so no digit is lost on the
// way out. Each function reads only its arguments: call it from any thread.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include <tfion/export.h>
#include <tfion/profile.h>
#include <tfion/request.h>
#include <tfion/status.h>

namespace tfion {

// The ion to solve: 0 < N <= Z, both finite; N = Z is the neutral atom (the
// model has no bound negative ion) and neither needs to be whole. q and 1 - q
// may be given beside Z and N: a caller that knows Z and N exactly (as
// decimals typed by a user, see ReadIonInput) gives them rounded once from
// the exact ratios, where forming them from Z and N already rounded would
// lose digits to the cancellation in Z - N when N is close to Z. Left NaN
// (the default), they are formed from z and n as given.
struct IonInput {
  long double z = 0.0L;  // nuclear charge Z
  long double n = 0.0L;  // number of electrons N
  long double q =
      std::numeric_limits<long double>::quiet_NaN();  // (Z - N) / Z, or NaN: from z and n
  long double oneMinusQ =
      std::numeric_limits<long double>::quiet_NaN();  // N / Z, or NaN: from z and n
};

// How finely the precise solver works. A default-constructed value holds the
// solver's own settings, which give the full precision of the number type;
// change a field only to trade accuracy for time or to study the method.
struct TFION_API SolverSettings {
  SolverSettings() noexcept;  // the solver's own settings (shown in brackets)

  int taylorOrder;                // order of each Taylor step, 4 to 40 [24]
  long double stepTolerance;      // truncation allowed per step, relative, in (0, 1) [1e-22]
  int boundaryTerms;              // powers of u = sqrt(x0 - x) in the series at x0, 8 to 96 [56]
  long double boundaryReach;      // that series serves up to u = reach sqrt(x0), (0, 1) [0.35]
  long double residualTolerance;  // |ln(psi(0) / (1 - q))| ending the shooting, [0, 1) [4e-19]
  int maxShots;                   // trial boundary radii before giving up, 1 or more [60]
  int maxSteps;                   // Taylor steps of one trial, 1 or more [20000]
  bool corrections;               // also the corrections of the energy (Corrections) [false]
};

// The next terms of the semiclassical expansion of the ion's energy, beyond
// the bare model, in hartree: the Scott term +Z^2/2 of the innermost
// electrons, the Dirac exchange energy of the Thomas-Fermi density,
// -(3/4)(3/pi)^(1/3) times the integral of rho^(4/3) d3r (for the neutral
// atom -0.2208274118117274 Z^(5/3)), and the quantum (gradient) correction,
// 2/9 of the exchange energy, with their sum with E. Each Estimate is
// relative (ErrorBound::kRelative). Computed when SolverSettings::corrections
// asks for them; otherwise `computed` is false and every value 0.
struct Corrections {
  bool computed = false;
  Estimate scott;      // Z^2 / 2
  Estimate exchange;   // Dirac exchange of the Thomas-Fermi density
  Estimate quantum;    // quantum correction, (2/9) exchange
  Estimate corrected;  // E + scott + exchange + quantum
};

// The quantities of a solved ion, each Estimate with a relative bound
// (ErrorBound::kRelative). The neutral atom has no boundary: its x0 and r0
// are infinite (with an error of 0) and its Ef is 0.
struct Quantities {
  long double z = 0.0L;     // nuclear charge Z, as given
  long double n = 0.0L;     // number of electrons N, as given
  long double q = 0.0L;     // degree of ionisation (Z - N) / Z
  long double b = 0.0L;     // length scale, bohr: r = b x, b = (1/2)(3 pi / 4)^(2/3) Z^(-1/3)
  bool neutral = false;     // N = Z
  Estimate x0;              // reduced boundary radius, where phi reaches 0
  Estimate r0;              // boundary radius b x0, bohr
  Estimate minusPhiPrime0;  // -phi'(0), the slope of the screening function at the nucleus
  Estimate ef;              // -(Z - N) / r0, hartree: the potential energy at the boundary
  Estimate electrons;       // the electrons counted by integrating the density: N itself
  Estimate meanRadius;      // <r> = (1/N) integral of r rho d3r, bohr
  Estimate energy;          // total energy E, hartree
  long double largestError = 0.0L;  // the largest of the relative errors above
  int shots = 0;                    // trial boundary radii integrated (1 for the neutral atom)
  int steps = 0;                    // Taylor steps of the accepted trial
  Corrections corrections;          // when SolverSettings::corrections asked for them
};

// A solved ion. The profile is a handle: copies share one immutable
// solution, which any number of threads may evaluate at once.
struct IonResult {
  Status status = Status::kBadInput;
  std::string reason;     // why, when the status is not kOk (one line)
  Quantities quantities;  // valid when kOk
  Profile profile;        // phi(x) and what follows from it, when kOk
};

// Solves the ion (and with settings.corrections the corrections of its
// energy). The request (request.h) reads Z and N as a user gives
// them, exactly; an IonInput holds them already read, with q and 1 - q;
// Solve(z, n) takes two extended values as they are. kBadInput when Z, N
// or the settings are out of range (the reason names which);
// kNoConvergence when the shooting for the boundary radius does not
// converge, kAccuracyNotReached when the solution's error bound passes
// 1e-12, kOverflow when its values lie beyond the range of long double.
TFION_API IonResult Solve(const IonRequest& ion,
                          const SolverSettings& settings = SolverSettings()) noexcept;
TFION_API IonResult Solve(const IonInput& ion,
                          const SolverSettings& settings = SolverSettings()) noexcept;
TFION_API IonResult Solve(long double z, long double n,
                          const SolverSettings& settings = SolverSettings()) noexcept;

// kOk when the ion is one the model has (0 < N <= Z, both finite); otherwise
// kBadInput and the reason, as Solve would give it.
TFION_API InputCheck CheckIon(const IonInput& ion) noexcept;

// kOk when text is a decimal number (a sign, digits with a point, an
// exponent: "26", "-1.5e3"); then value holds it. The words inf, infinity
// and nan, in any case, are numbers here, which CheckIon then refuses.
TFION_API InputCheck ReadDecimal(std::string_view text, long double* value) noexcept;

// kOk when text is a decimal number, as ReadDecimal reads it; then normal
// holds its normal form, the shortest exact decimal, as the command line
// echoes Z and N: a '-' for a negative number and no '+', no leading zeros,
// no trailing zeros after the point, of the plain form ("26", "0.999999") and
// the exponent form ("1e+400", "1.5e-07") the shorter one, the plain one when
// they are as long; "inf", "-inf" and "nan" for the words.
TFION_API InputCheck NormalDecimal(std::string_view text, std::string* normal) noexcept;

// Z and N from the texts a user typed, read as the exact decimals they are,
// with q and 1 - q each rounded once from the exact ratios, and checked as
// CheckIon checks them; the reason names the text that is wrong ("Z is not a
// number: 'x'", "N is too small: 1e-5000 rounds to 0 ..." for a positive
// number below the extended range). Blanks around the texts are ignored.
// The place where decimal input becomes an ion, as the command line reads it.
TFION_API InputCheck ReadIonInput(std::string_view zText, std::string_view nText,
                                  IonInput* ion) noexcept;

// The same for a request (request.h), each number in its own form: kOk with
// `ion` holding Z and N read exactly and q and 1 - q rounded once from the
// exact ratios, or the status and reason Solve(request) would give. For a
// caller that reads many requests before it solves them (SolveMany).
TFION_API InputCheck ReadIon(const IonRequest& request, IonInput* ion) noexcept;

}  // namespace tfion
