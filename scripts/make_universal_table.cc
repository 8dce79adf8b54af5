// Writes the universal cell table (src/table/universal_table.bin) from the
// cell solver: by the similarity law the cell of Z = 1 at (x0, tau) is every
// cell, scaled. Each patch is fitted at Chebyshev-Lobatto nodes and then
// measured against the solver between them, and that measurement is the
// patch's bound. Built by CMake (target make_universal_table); run from the
// top of the tree, on up to 6 threads:
//   build/make_universal_table src/table/universal_table.bin
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "cell/cell_solver.h"
#include "core/length_constant.h"
#include "table/table_series.h"
#include "table/universal_table_format.h"

namespace {

using namespace tfion;
using Real = long double;
constexpr int kN = kTableDegree;
constexpr Real kPi = 3.141592653589793238462643383279502884L;

// The range and the patches (universal_table_format.h).
constexpr double kX0Min = kTableX0Min, kX0Max = kTableX0Max;
constexpr double kTauMin = kTableTauMin, kTauMax = kTableTauMax;
constexpr double kUFirst = kTableUFirst, kUStep = kTableUStep;
constexpr double kSFirst = kTableSFirst, kSStep = kTableSStep;
constexpr int kUCount = kTableUCount, kSCount = kTableSCount;
constexpr double kColdFirst = kTableColdFirst, kColdStep = kTableColdStep;
constexpr int kColdCount = kTableColdCount;

// The quantities' floors in the scaled cell: errors are measured against
// max(|q|, floor) (mu in Z^(4/3), E and F in Z^(7/3), S in Z).
constexpr double kFloor[kQCount] = {1.0, 0.0, 0.0, 1.0, 1.0, 1.0};

// The scaled cell at one node, as the solver gives it.
struct Node {
  Real f, g, h, m, lz;  // F, dF/d ln x0 = -3 P V, dF/d ln tau = -T S, mu, ln Z*
  Real q[kQCount];      // mu, Z*, P V, E, F, S
  Real err[kQCount];    // the solver's own bounds on them
};

Node Solve(Real u, Real s, bool cold) {
  const Real b = LengthConstant();
  const Real x0 = std::exp(u), tau = cold ? 0.0L : std::exp(s);
  const Real radius = b * x0, temperature = tau / b;
  const CellResult c = SolveAtomicCell(1.0L, radius, temperature);
  if (c.status != SolveStatus::kSolved) {
    std::fprintf(stderr, "x0 = %Lg, tau = %Lg: %s\n", x0, tau, c.reason.c_str());
    std::exit(1);
  }
  const Real volume = 4.0L * kPi / 3.0L * radius * radius * radius;
  Node n;
  n.f = c.freeEnergy;
  n.g = -3.0L * c.pressure * volume;
  n.h = -temperature * c.entropy;
  n.m = c.mu;
  n.lz = std::log(c.zstar);
  const Real q[kQCount] = {c.mu, c.zstar, c.pressure * volume, c.energy, c.freeEnergy, c.entropy};
  const Real e[kQCount] = {c.error.mu,     c.error.zstar,      c.error.pressure * volume,
                           c.error.energy, c.error.freeEnergy, c.error.entropy};
  for (int k = 0; k < kQCount; ++k) n.q[k] = q[k], n.err[k] = e[k];
  return n;
}

Real Lobatto(int a) { return std::cos(kPi * a / kN); }

// Coefficients or values of one variable (kN + 1) and of two.
struct Line {
  Real v[kN + 1] = {};
};
struct Grid {
  Real v[kN + 1][kN + 1] = {};
};

// Chebyshev coefficients of degree kN from values at the Lobatto nodes (DCT-I).
Line Coefficients(const Line& values) {
  Line out;
  for (int k = 0; k <= kN; ++k) {
    Real sum = 0.0L;
    for (int a = 0; a <= kN; ++a) {
      const Real w = (a == 0 || a == kN) ? 0.5L : 1.0L;
      sum += w * values.v[a] * std::cos(kPi * static_cast<Real>(a * k % (2 * kN)) / kN);
    }
    out.v[k] = sum * 2.0L / kN * ((k == 0 || k == kN) ? 0.5L : 1.0L);
  }
  return out;
}

// The same in two variables: values.v[a][b] at (xi_a, eta_b).
Grid Coefficients2(const Grid& values) {
  Grid rows, out;
  for (int a = 0; a <= kN; ++a) {
    Line line;
    for (int b = 0; b <= kN; ++b) line.v[b] = values.v[a][b];
    line = Coefficients(line);
    for (int b = 0; b <= kN; ++b) rows.v[a][b] = line.v[b];
  }
  for (int l = 0; l <= kN; ++l) {
    Line column;
    for (int a = 0; a <= kN; ++a) column.v[a] = rows.v[a][l];
    column = Coefficients(column);
    for (int k = 0; k <= kN; ++k) out.v[k][l] = column.v[k];
  }
  return out;
}

// The antiderivative's coefficients 1..kN+1 of sum a[k] T_k, times scale
// (out[0] = 0).
void Antiderivative(const Line& a, Real scale, Real (&out)[kN + 2]) {
  out[0] = 0.0L;
  for (int k = 1; k <= kN + 1; ++k) {
    const Real before = a.v[k - 1] * (k == 1 ? 2.0L : 1.0L);
    const Real after = k + 1 <= kN ? a.v[k + 1] : 0.0L;
    out[k] = scale * (before - after) / (2.0L * k);
  }
}

// A patch's bound on each quantity: four times the largest relative
// difference from the solver at the points between its nodes, the solver's
// own bounds there, the solver's scatter, and
// the rounding of the patch's sums in double: at most kTerms ulps of the sum
// of the magnitudes of its terms (|T_k| <= 1, |T_k'| <= k^2), taken relative
// to the smallest quantity the patch holds.
constexpr double kUlp = 0x1p-53;
// The solver's values scatter about their smooth course by up to ~1e-13 of
// their size (more than its own bound says at this level), and a state
// between the measured points may land on such a scatter.
constexpr double kNoise = 1e-13;
constexpr double kTerms = 2.0 * kFreeTerms;

struct Measure {
  double diff[kQCount] = {};
  double solver[kQCount] = {};
  double smallest[kQCount] = {HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL, HUGE_VAL};
  double rounding[kQCount] = {};  // absolute, in the scaled cell (T S for S)
  void Add(const Node& n, const double* table, Real tau) {
    const double t = static_cast<double>(tau / LengthConstant());
    for (int k = 0; k < kQCount; ++k) {
      const double scale = std::fmax(std::fabs(static_cast<double>(n.q[k])), kFloor[k]);
      const double d = std::fabs(table[k] - static_cast<double>(n.q[k])) / scale;
      diff[k] = std::fmax(diff[k], d);
      solver[k] = std::fmax(solver[k], static_cast<double>(n.err[k]) / scale);
      smallest[k] = std::fmin(smallest[k], k == kQEntropy ? scale * t : scale);
    }
  }
  void Bounds(double* bound) const {
    for (int k = 0; k < kQCount; ++k) {
      // ln Z*'s rounding is Z*'s relative error as it stands.
      const double round = k == kQZstar ? rounding[k] : rounding[k] / smallest[k];
      bound[k] = 4.0 * diff[k] + solver[k] + round + kNoise;
    }
  }
};

// The rounding of a warm patch's sums.
void WarmRounding(const WarmPatch& p, double uStep, double sStep, double* rounding) {
  double f = 0.0, fu = 0.0, fs = 0.0, m = 0.0, z = 0.0;
  for (std::size_t i = 0; i < kFreeTerms; ++i)
    for (std::size_t j = 0; j < kFreeTerms; ++j) {
      const double a = std::fabs(p.free[i][j]);
      f += a, fu += a * static_cast<double>(i * i), fs += a * static_cast<double>(j * j);
    }
  for (std::size_t i = 0; i < kPlainTerms; ++i)
    for (std::size_t j = 0; j < kPlainTerms; ++j)
      m += std::fabs(p.mu[i][j]), z += std::fabs(p.lnZstar[i][j]);
  const double e = kTerms * kUlp;
  rounding[kQMu] = e * m;
  rounding[kQZstar] = 0.0;  // relative already: below
  rounding[kQPressure] = e * fu * 2.0 / (3.0 * uStep);
  rounding[kQFree] = e * f;
  rounding[kQEntropy] = e * fs * 2.0 / sStep;
  rounding[kQEnergy] = rounding[kQFree] + rounding[kQEntropy];
  rounding[kQZstar] = e * z;  // ln Z*: a relative error of Z*
}

// The table's quantities (mu, Z*, P V, E, F, S) from a patch's scaled cell.
void Quantities(const ScaledCell& c, Real tau, double* out) {
  const double t = static_cast<double>(tau / LengthConstant());
  out[kQMu] = c.m;
  out[kQZstar] = std::exp(c.z);
  out[kQPressure] = c.pv;
  out[kQEnergy] = c.f + c.ts;
  out[kQFree] = c.f;
  out[kQEntropy] = t > 0.0 ? c.ts / t : 0.0;
}

// The warm patch with lower left corner (left, bottom) and widths (uStep, sStep).
WarmPatch MakeWarm(Real left, Real bottom, double uStep, double sStep) {
  const Real hu = static_cast<Real>(uStep) / 2.0L, hs = static_cast<Real>(sStep) / 2.0L;
  Grid f, g, h, m, lz;
  Real gMax = 0.0L, hMax = 0.0L;
  for (int a = 0; a <= kN; ++a)
    for (int b = 0; b <= kN; ++b) {
      const Node n =
          Solve(left + hu * (1.0L + Lobatto(a)), bottom + hs * (1.0L + Lobatto(b)), false);
      f.v[a][b] = n.f, g.v[a][b] = n.g, h.v[a][b] = n.h, m.v[a][b] = n.m, lz.v[a][b] = n.lz;
      gMax = std::fmax(gMax, std::fabs(n.g)), hMax = std::fmax(hMax, std::fabs(n.h));
    }
  const Grid gc = Coefficients2(g), hc = Coefficients2(h), mc = Coefficients2(m),
             zc = Coefficients2(lz);
  // F from its two derivatives: the terms that vary along both come from the
  // smaller one, so that neither's rounding reaches the other, which may be
  // smaller by many orders (P V in the dilute cold atom, T S in the cold
  // compressed one).
  Real gi[kN + 2][kN + 2] = {}, hi[kN + 2][kN + 2] = {};  // gi[j][i], hi[i][j]
  for (int j = 0; j <= kN; ++j) {
    Line column;
    for (int a = 0; a <= kN; ++a) column.v[a] = gc.v[a][j];
    Antiderivative(column, hu, gi[j]);
  }
  for (int i = 0; i <= kN; ++i) {
    Line row;
    for (int b = 0; b <= kN; ++b) row.v[b] = hc.v[i][b];
    Antiderivative(row, hs, hi[i]);
  }
  const bool mixedFromG = gMax < hMax;
  Real free[kN + 2][kN + 2] = {};
  for (int i = 0; i <= kN + 1; ++i)
    for (int j = 0; j <= kN + 1; ++j) {
      if (i == 0)
        free[i][j] = hi[0][j];
      else if (j == 0)
        free[i][j] = gi[0][i];
      else
        free[i][j] = mixedFromG ? gi[j][i] : hi[i][j];
    }
  // The constant: F's mean difference over the nodes.
  Real offset = 0.0L;
  for (int a = 0; a <= kN; ++a)
    for (int b = 0; b <= kN; ++b) {
      Real sum = 0.0L;
      for (int i = 0; i <= kN + 1; ++i)
        for (int j = 0; j <= kN + 1; ++j)
          sum += free[i][j] * std::cos(i * std::acos(Lobatto(a))) *
                 std::cos(j * std::acos(Lobatto(b)));
      offset += f.v[a][b] - sum;
    }
  free[0][0] = offset / ((kN + 1) * (kN + 1));
  WarmPatch p{};
  for (int i = 0; i <= kN + 1; ++i)
    for (int j = 0; i + j <= kN + 1; ++j) p.free[i][j] = static_cast<double>(free[i][j]);
  for (int i = 0; i <= kN; ++i)
    for (int j = 0; i + j <= kN; ++j)
      p.mu[i][j] = static_cast<double>(mc.v[i][j]),
      p.lnZstar[i][j] = static_cast<double>(zc.v[i][j]);
  // Measured between the nodes, where an interpolant strays most: on the
  // grid of the nodes and the midpoints between them (in the angle), less
  // the nodes themselves.
  Measure measure;
  for (int a = 0; a <= 2 * kN; ++a)
    for (int b = 0; b <= 2 * kN; ++b) {
      if (a % 2 == 0 && b % 2 == 0) continue;
      const Real xi = std::cos(kPi * a / (2 * kN)), eta = std::cos(kPi * b / (2 * kN));
      const Real s = bottom + hs * (1.0L + eta);
      const Node n = Solve(left + hu * (1.0L + xi), s, false);
      double table[kQCount];
      Quantities(SumWarmPatch(p, static_cast<double>(xi), static_cast<double>(eta), 1.0 / uStep,
                              1.0 / sStep),
                 std::exp(s), table);
      measure.Add(n, table, std::exp(s));
    }
  WarmRounding(p, uStep, sStep, measure.rounding);
  measure.Bounds(p.bound);
  return p;
}

// The rounding of a cold patch's sums.
void ColdRounding(const ColdPatch& p, double* rounding) {
  double f = 0.0, fu = 0.0, m = 0.0, z = 0.0;
  for (std::size_t i = 0; i < kFreeTerms; ++i)
    f += std::fabs(p.free[i]), fu += std::fabs(p.free[i]) * static_cast<double>(i * i);
  for (std::size_t i = 0; i < kPlainTerms; ++i)
    m += std::fabs(p.mu[i]), z += std::fabs(p.lnZstar[i]);
  const double e = kTerms * kUlp;
  rounding[kQMu] = e * m;
  rounding[kQZstar] = e * z;
  rounding[kQPressure] = e * fu * 2.0 / (3.0 * kColdStep);
  rounding[kQEnergy] = rounding[kQFree] = e * f;
  rounding[kQEntropy] = 0.0;
}

ColdPatch MakeCold(int iu) {
  const Real left = static_cast<Real>(kColdFirst + iu * kColdStep);
  const Real hu = static_cast<Real>(kColdStep) / 2.0L;
  Line f, g, m, lz;
  for (int a = 0; a <= kN; ++a) {
    const Node n = Solve(left + hu * (1.0L + Lobatto(a)), 0.0L, true);
    f.v[a] = n.f, g.v[a] = n.g, m.v[a] = n.m, lz.v[a] = n.lz;
  }
  const Line mc = Coefficients(m), zc = Coefficients(lz);
  Real free[kN + 2];
  Antiderivative(Coefficients(g), hu, free);
  Real offset = 0.0L;
  for (int a = 0; a <= kN; ++a) {
    Real sum = 0.0L;
    for (int i = 1; i <= kN + 1; ++i) sum += free[i] * std::cos(i * std::acos(Lobatto(a)));
    offset += f.v[a] - sum;
  }
  ColdPatch p{};
  p.free[0] = static_cast<double>(offset / (kN + 1));
  for (int i = 1; i <= kN + 1; ++i) p.free[i] = static_cast<double>(free[i]);
  for (int i = 0; i <= kN; ++i)
    p.mu[i] = static_cast<double>(mc.v[i]), p.lnZstar[i] = static_cast<double>(zc.v[i]);
  Measure measure;
  for (int a = 0; a < kN; ++a) {
    const Real xi = std::cos(kPi * (a + 0.5L) / kN);  // between the nodes
    const Node n = Solve(left + hu * (1.0L + xi), 0.0L, true);
    double table[kQCount];
    Quantities(SumColdPatch(p, static_cast<double>(xi), 1.0 / kColdStep), 0.0L, table);
    measure.Add(n, table, 0.0L);
  }
  ColdRounding(p, measure.rounding);
  measure.Bounds(p.bound);
  p.bound[kQEntropy] = 0.0;
  return p;
}

// One coarse patch, split into 2^level x 2^level until every bound is
// below kTarget (or kMaxLevel is reached, which the summary reports).
constexpr double kTarget = 2e-11;
constexpr int kMaxLevel = kTableMaxLevel;

std::vector<WarmPatch> MakeCoarse(int iu, int is, int* level) {
  for (*level = 0;; ++*level) {
    const int split = 1 << *level;
    const double uStep = kUStep / split, sStep = kSStep / split;
    std::vector<WarmPatch> parts;
    double worst = 0.0;
    for (int b = 0; b < split; ++b)
      for (int a = 0; a < split; ++a) {
        parts.push_back(MakeWarm(static_cast<Real>(kUFirst + iu * kUStep + a * uStep),
                                 static_cast<Real>(kSFirst + is * kSStep + b * sStep), uStep,
                                 sStep));
        for (double bound : parts.back().bound) worst = std::fmax(worst, bound);
      }
    if (worst < kTarget || *level == kMaxLevel) return parts;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_universal_table OUTPUT.bin\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  UniversalTableHeader header{};
  std::memcpy(header.magic, "TFIONUT1", 8);
  header.degree = kTableDegree;
  header.uCount = kUCount, header.sCount = kSCount, header.coldCount = kColdCount;
  header.uFirst = kUFirst, header.uStep = kUStep, header.sFirst = kSFirst, header.sStep = kSStep;
  header.coldFirst = kColdFirst, header.coldStep = kColdStep;
  header.x0Min = kX0Min, header.x0Max = kX0Max, header.tauMin = kTauMin, header.tauMax = kTauMax;
  std::vector<std::vector<WarmPatch>> coarse(kUCount * kSCount);
  std::vector<int> levels(kUCount * kSCount);
  std::vector<ColdPatch> cold(kColdCount);
  const int jobs = kUCount * kSCount + kColdCount;
  std::atomic<int> next{0}, done{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 6; ++t)
    workers.emplace_back([&] {
      for (int job = next++; job < jobs; job = next++) {
        if (job < kColdCount) {
          cold[static_cast<std::size_t>(job)] = MakeCold(job);
        } else {
          const int c = job - kColdCount;
          const auto at = static_cast<std::size_t>(c);
          coarse[at] = MakeCoarse(c % kUCount, c / kUCount, &levels[at]);
        }
        const int count = ++done;
        if (count % 100 == 0) std::fprintf(stderr, "%d of %d patches\n", count, jobs);
      }
    });
  for (std::thread& w : workers) w.join();
  std::vector<PatchIndex> index(kUCount * kSCount);
  std::vector<WarmPatch> warm;
  for (std::size_t c = 0; c < index.size(); ++c) {
    index[c].first = static_cast<std::int32_t>(warm.size());
    index[c].level = levels[c];
    warm.insert(warm.end(), coarse[c].begin(), coarse[c].end());
  }
  header.warmCount = static_cast<std::int32_t>(warm.size());
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out || std::fwrite(&header, sizeof header, 1, out) != 1 ||
      std::fwrite(index.data(), sizeof(PatchIndex), index.size(), out) != index.size() ||
      std::fwrite(warm.data(), sizeof(WarmPatch), warm.size(), out) != warm.size() ||
      std::fwrite(cold.data(), sizeof(ColdPatch), cold.size(), out) != cold.size() ||
      std::fclose(out) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  // The largest bound of each quantity, to stderr.
  double worst[kQCount] = {};
  for (const WarmPatch& p : warm)
    for (int k = 0; k < kQCount; ++k) worst[k] = std::fmax(worst[k], p.bound[k]);
  for (const ColdPatch& p : cold)
    for (int k = 0; k < kQCount; ++k) worst[k] = std::fmax(worst[k], p.bound[k]);
  std::fprintf(stderr,
               "%zu warm patches; largest bounds: mu %.2g Z* %.2g P %.2g E %.2g F %.2g S %.2g;"
               " %.0f s\n",
               warm.size(), worst[0], worst[1], worst[2], worst[3], worst[4], worst[5],
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}
