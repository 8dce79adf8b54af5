// Drawing the random passes. The secant search only picks inputs; what the
// tests compare comes from running both paths on them.
#include "support/random_passes.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "core/failure_code.h"
#include "core/number_model.h"
#include "solver/integrate_inward.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"

namespace tfion::testing {
namespace {

// Draws pass inputs from the caller's generator and runs passes on a fake session. RandomPass
// picks Z, N, NP and then x0, for which it may ask ApproximateSolution; that search calls Miss for
// each radius it tries. GridAfterPass runs a chosen pass and returns the state it leaves.
double Uniform(std::mt19937_64& rng, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(rng);
}

// Even in the logarithm, so from 1e-2 to 1e4 a sixth of the draws fall between 1 and 10. Both
// bounds must be above zero.
double LogUniform(std::mt19937_64& rng, double low, double high) {
  return std::exp(Uniform(rng, std::log(low), std::log(high)));
}

// f(0) - 1 for a pass on a coarse grid, or NaN when the pass fails.
double Miss(float Z, float N, float x0) {
  FakeSession fake;
  RunState run;
  run.Z = Z;
  run.N = N;
  // A small grid keeps the search cheap: it may take 32 passes, two to start and up to 30 steps.
  run.NP = 200;
  run.x0 = x0;
  AllocateGrid(run);
  try {
    IntegrateInward(run, fake.session);
  } catch (const RunFailure&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return static_cast<double>(run.FI.Elements()[0]) - 1;
}

}  // namespace

float ApproximateSolution(float Z, float N) {
  double a = 2;
  double b = 6;
  double fa = Miss(Z, N, static_cast<float>(a));
  double fb = Miss(Z, N, static_cast<float>(b));
  for (int step = 0; step < 30; ++step) {
    // A failed pass shows up here as NaN and ends the search; equal misses would divide by zero
    // below.
    if (!std::isfinite(fa) || !std::isfinite(fb) || fa == fb) return 0;
    // The zero of the line through both points: misses of -0.5 at 2 and 0.5 at 6 give 4.
    const double next = b - fb * (b - a) / (fb - fa);
    // Written as a negation so that a NaN is refused as well.
    if (!(next > 0 && next < 1e4)) return 0;
    a = b;
    fa = fb;
    b = next;
    fb = Miss(Z, N, static_cast<float>(b));
    if (std::fabs(fb) < 1e-6) break;
  }
  return std::isfinite(fb) ? static_cast<float>(b) : 0;
}

PassCase RandomPass(std::mt19937_64& rng) {
  PassCase pass;
  pass.Z = static_cast<float>(Uniform(rng, 0, 1) < 0.5 ? std::round(Uniform(rng, 1, 100))
                                                       : Uniform(rng, 0.5, 100));
  const double Z = static_cast<double>(pass.Z);
  // For Z = 10 the first choice gives N from 9.5 to 9.999, the second from 0.1 to 9.9.
  pass.N = static_cast<float>(Uniform(rng, 0, 1) < 0.2 ? Z - LogUniform(rng, 1e-3, 0.5)
                                                       : Z * Uniform(rng, 0.01, 0.99));

  const double gridKind = Uniform(rng, 0, 1);
  if (gridKind < 0.03) {
    // Outside the common case: a grid size that is not whole, or below 2.
    static constexpr std::array<float, 5> kOdd = {0, 1, 10.5f, 99.25f, 2.5f};
    // Rounding may let the draw reach its upper bound, 5; the remainder turns that index into 0.
    pass.NP = kOdd[static_cast<std::size_t>(Uniform(rng, 0, kOdd.size())) % kOdd.size()];
  } else if (gridKind < 0.08) {
    pass.NP = static_cast<float>(std::round(Uniform(rng, 2, 6)));
  } else {
    pass.NP = static_cast<float>(std::round(LogUniform(rng, 2, 16383)));
  }

  const double radiusKind = Uniform(rng, 0, 1);
  if (radiusKind < 0.45) {
    const float solution = ApproximateSolution(pass.Z, pass.N);
    const double spread = LogUniform(rng, 1e-6, 0.3);
    const double base = solution > 0 ? static_cast<double>(solution) : LogUniform(rng, 0.5, 50);
    // A solution of 12 with a spread of 0.01 gives 11.88 or 12.12.
    pass.x0 = static_cast<float>(base * (Uniform(rng, 0, 1) < 0.5 ? 1 - spread : 1 + spread));
  } else if (radiusKind < 0.9) {
    pass.x0 = static_cast<float>(LogUniform(rng, 1e-2, 1e4));
  } else {
    static constexpr std::array<float, 9> kExtreme = {1e-44f,  1e-38f, 1e-20f, 1e20f, 1e30f,
                                                      3.4e38f, -5.0f,  0.0f,   1e-3f};
    pass.x0 =
        kExtreme[static_cast<std::size_t>(Uniform(rng, 0, kExtreme.size())) % kExtreme.size()];
  }
  return pass;
}

RunState GridAfterPass(const PassCase& pass) {
  FakeSession fake;
  RunState run;
  run.Z = pass.Z;
  run.N = pass.N;
  run.NP = pass.NP;
  run.x0 = pass.x0;
  run.k = StoreReal32(Div(kLengthConstant, Power(run.Z, kOneThird)));
  AllocateGrid(run);
  std::vector<float>& fi = run.FI.Elements();
  // The pattern 0.5 to 4.5 repeats every five elements, so an element the pass leaves alone keeps
  // a known value that is not zero.
  for (std::size_t n = 0; n < fi.size(); ++n) fi[n] = 0.5f + static_cast<float>(n % 5);
  try {
    IntegrateInward(run, fake.session);
  } catch (const RunFailure&) {
  }
  // A failed pass is returned as it stands, with whatever it stored before the failure.
  return run;
}

}  // namespace tfion::testing
