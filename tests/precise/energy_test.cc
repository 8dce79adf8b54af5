// The total energy two independent ways. The virial theorem: the kinetic
// energy T and the potential energies, each integrated here from the density
// of the solved profile by Gauss-Legendre quadrature of our own, give
// E = T + V = -T. And the boundary energy term is dE/dN, checked by central
// differences in N.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "precise/ion_quantities.h"
#include "precise/solve_ion.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr int kPoints = 20;

// Nodes and weights of the kPoints-point Gauss-Legendre rule on [-1, 1],
// by Newton's method on the Legendre polynomial.
struct GaussRule {
  long double node[kPoints], weight[kPoints];
  GaussRule() {
    for (int i = 0; i < kPoints; ++i) {
      long double x = std::cos(kPi * (static_cast<long double>(i) + 0.75L) /
                               (static_cast<long double>(kPoints) + 0.5L));
      long double derivative = 0.0L;
      for (int iteration = 0; iteration < 100; ++iteration) {
        long double p0 = 1.0L, p1 = x;
        for (int k = 2; k <= kPoints; ++k) {
          const long double kk = static_cast<long double>(k);
          const long double p2 = ((2.0L * kk - 1.0L) * x * p1 - (kk - 1.0L) * p0) / kk;
          p0 = p1;
          p1 = p2;
        }
        derivative = static_cast<long double>(kPoints) * (x * p1 - p0) / (x * x - 1.0L);
        const long double step = p1 / derivative;
        x -= step;
        if (std::fabs(step) < 1e-21L) break;
      }
      node[i] = x;
      weight[i] = 2.0L / ((1.0L - x * x) * derivative * derivative);
    }
  }
};

// A piece of the x axis as the image of v in [v0, v1] under x(v).
struct Piece {
  long double v0, v1;
  std::function<long double(long double)> x, dxdv;
};

// The integrals behind T, V_ne and V_ee, as integrals over reduced x:
// kinetic: phi^(5/2) x^(-1/2); nuclear: phi^(3/2) x^(-1/2);
// mutual: c(x) phi^(3/2) x^(-1/2) with c(x) the count integral up to x.
struct EnergyIntegrals {
  long double kinetic = 0.0L, nuclear = 0.0L, mutual = 0.0L, count = 0.0L;
};

EnergyIntegrals Integrate(const IonProfile& profile, const std::vector<Piece>& pieces, int panels) {
  static const GaussRule rule;
  auto density = [&](long double x) {  // phi^(3/2), and phi itself
    const long double phi = std::fmax(profile.Phi(x), 0.0L);
    return phi * std::sqrt(phi);
  };
  // The count integral over part of one panel, from v = a to v = b.
  auto countOver = [&](const Piece& piece, long double a, long double b) {
    long double sum = 0.0L;
    for (int i = 0; i < kPoints; ++i) {
      const long double v = 0.5L * (a + b) + 0.5L * (b - a) * rule.node[i];
      const long double x = piece.x(v);
      sum += rule.weight[i] * density(x) * std::sqrt(x) * piece.dxdv(v);
    }
    return 0.5L * (b - a) * sum;
  };
  EnergyIntegrals result;
  long double countBefore = 0.0L;  // over every whole panel so far
  for (const Piece& piece : pieces) {
    const long double width = (piece.v1 - piece.v0) / static_cast<long double>(panels);
    for (int p = 0; p < panels; ++p) {
      const long double a = piece.v0 + width * static_cast<long double>(p);
      const long double b = a + width;
      for (int i = 0; i < kPoints; ++i) {
        const long double v = 0.5L * (a + b) + 0.5L * (b - a) * rule.node[i];
        const long double x = piece.x(v);
        const long double w = 0.5L * (b - a) * rule.weight[i] * piece.dxdv(v);
        const long double phi = std::fmax(profile.Phi(x), 0.0L);
        const long double p32 = phi * std::sqrt(phi);
        const long double c = countBefore + countOver(piece, a, v);
        result.kinetic += w * p32 * phi / std::sqrt(x);
        result.nuclear += w * p32 / std::sqrt(x);
        result.mutual += w * c * p32 / std::sqrt(x);
      }
      countBefore += countOver(piece, a, b);
    }
  }
  result.count = countBefore;
  return result;
}

// Pieces in increasing x: x = t^2 near the nucleus (analytic in t), then
// x = x0 - u^2 up to the boundary, or x = X / w^2 out to infinity.
std::vector<Piece> PiecesFor(long double x0) {
  std::vector<Piece> pieces;
  const long double middle = std::isinf(x0) ? 50.0L : 0.5L * x0;
  pieces.push_back({0.0L, std::sqrt(middle), [](long double t) { return t * t; },
                    [](long double t) { return 2.0L * t; }});
  if (std::isinf(x0)) {
    pieces.push_back({1.0L, 1e-3L, [=](long double w) { return middle / (w * w); },
                      [=](long double w) { return -2.0L * middle / (w * w * w); }});
  } else {
    pieces.push_back({std::sqrt(x0 - middle), 0.0L, [=](long double u) { return x0 - u * u; },
                      [](long double u) { return -2.0L * u; }});
  }
  return pieces;
}

struct EnergyParts {
  long double kinetic, potential, formula;
};

EnergyParts EnergiesOf(long double z, long double n) {
  const IonSolution solution = SolveIon(z, n);
  EXPECT_EQ(solution.status, SolveStatus::kSolved);
  const IonQuantities& ion = solution.quantities;
  const EnergyIntegrals in = Integrate(solution.profile, PiecesFor(ion.x0), 24);
  EXPECT_NEAR(static_cast<double>(in.count), static_cast<double>(n / z), 1e-15);
  const long double b = ion.b;
  const long double scale = z / (4.0L * kPi * b * b * b);
  const long double kineticConstant = 0.3L * std::cbrt(9.0L * kPi * kPi * kPi * kPi);
  EnergyParts parts;
  parts.kinetic =
      kineticConstant * std::pow(scale, 5.0L / 3.0L) * 4.0L * kPi * b * b * b * in.kinetic;
  parts.potential = -(z * z / b) * in.nuclear + (z * z / b) * in.mutual;
  parts.formula = ion.energy;
  return parts;
}

TEST(Energy, VirialTheoremHoldsForIonsAndTheNeutralAtom) {
  const struct {
    long double z, n;
  } ions[] = {{26.0L, 26.0L}, {1.0L, 1.0L},   {26.0L, 25.0L}, {26.0L, 20.0L}, {26.0L, 10.0L},
              {92.0L, 50.0L}, {120.0L, 1.0L}, {10.0L, 9.99L}, {7.0L, 0.007L}};
  for (const auto& ion : ions) {
    const EnergyParts e = EnergiesOf(ion.z, ion.n);
    SCOPED_TRACE(::testing::Message() << "Z=" << ion.z << " N=" << ion.n);
    const long double total = e.kinetic + e.potential;
    EXPECT_LT(std::fabs(total - e.formula) / std::fabs(e.formula), 1e-16L);
    EXPECT_LT(std::fabs(total + e.kinetic) / std::fabs(e.formula), 1e-16L);  // E = -T
  }
}

// A residual as the README's table of identities writes it.
std::string Residual(long double value) {
  if (value == 0.0L) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%.1Le", value);
  return text;
}

TEST(Energy, EveryIdentityHoldsForTheIonsOfTheReadme) {
  // Printed as the rows of the README's table: Z, N, x0, -phi'(0), E, then
  // the relative residuals of the electron count (against N) and of
  // int (phi x)^(3/2) = 2 int psi (both integrals carried by the solver's
  // series), of T + V = E and E = -T (by the quadrature here), and the
  // solver's largest estimate.
  const struct {
    long double z, n;
  } ions[] = {{26.0L, 26.0L}, {26.0L, 20.0L}, {10.0L, 9.0L}, {92.0L, 50.0L},
              {120.0L, 1.0L}, {1.0L, 0.999L}, {1.0L, 0.001L}};
  for (const auto& ion : ions) {
    SCOPED_TRACE(::testing::Message() << "Z=" << ion.z << " N=" << ion.n);
    const IonSolution solution = SolveIon(ion.z, ion.n);
    ASSERT_EQ(solution.status, SolveStatus::kSolved);
    const IonQuantities& q = solution.quantities;
    const EnergyParts e = EnergiesOf(ion.z, ion.n);
    const long double count = std::fabs(q.electrons - ion.n) / ion.n;
    const long double radius =
        std::fabs(q.radiusIntegral - 2.0L * q.areaIntegral) / q.radiusIntegral;
    const long double virial =
        std::fabs(e.kinetic + e.potential - e.formula) / std::fabs(e.formula);
    const long double kinetic = std::fabs(e.formula + e.kinetic) / std::fabs(e.formula);
    const long double estimate = LargestError(q.error);
    EXPECT_LE(count, q.error.electrons);
    EXPECT_LT(radius, 1e-17L);
    // The quadrature's own rounding adds a few units of 1e-19 a node.
    EXPECT_LT(virial, 2e-17L);
    EXPECT_LT(kinetic, 2e-17L);
    if (q.neutral) {
      const long double published = 1.588071022611375312718684509L;
      const long double gap = std::fabs(q.slope0 - published) / published;
      EXPECT_LE(gap, q.error.slope0);
      std::printf("neutral -phi'(0) = %#.20Lg, %s from the published value\n", q.slope0,
                  Residual(gap).c_str());
    }
    char x0[32] = "∞";
    if (!q.neutral) std::snprintf(x0, sizeof x0, "%#.19Lg", q.x0);
    std::printf("| %Lg | %Lg | %s | %#.19Lg | %#.7Lg | %s | %s | %s | %s | %s |\n", ion.z, ion.n,
                x0, q.slope0, q.energy, Residual(count).c_str(), Residual(radius).c_str(),
                Residual(virial).c_str(), Residual(kinetic).c_str(), Residual(estimate).c_str());
  }
}

TEST(Energy, BoundaryEnergyTermIsTheDerivativeOfTheEnergyInN) {
  const struct {
    long double z, n;
  } ions[] = {{26.0L, 20.0L}, {26.0L, 25.5L}, {26.0L, 3.0L},
              {92.0L, 60.0L}, {1.0L, 0.5L},   {120.0L, 119.0L}};
  for (const auto& ion : ions) {
    // Small beside both N and Z - N, where Ef changes fastest.
    const long double h = 1e-3L * std::fmin(ion.n, ion.z - ion.n);
    const long double up = SolveIon(ion.z, ion.n + h).quantities.energy;
    const long double down = SolveIon(ion.z, ion.n - h).quantities.energy;
    const long double ef = SolveIon(ion.z, ion.n).quantities.ef;
    const long double derivative = (up - down) / (2.0L * h);
    EXPECT_LT(std::fabs(derivative - ef) / std::fabs(ef), 1e-6L) << ion.z << " " << ion.n;
  }
}

}  // namespace
}  // namespace tfion
