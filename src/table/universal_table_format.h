// The layout of the universal cell table's data, shared by its generator
// (scripts/make_universal_table.cc) and by the lookup: a header, then the
// index of the warm plane's coarse patches (ln x0, ln tau) row by row in
// ln tau, each split into 2^level x 2^level patches where the cell changes
// fast, then those patches, then the cold line's (ln x0 at T = 0). Little-endian doubles and 32-bit
// integers, every record a whole number of doubles.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tfion {

// Each patch holds Chebyshev series of degree kTableDegree (kTableDegree + 1
// in the free energy, which is built from its derivatives' series).
inline constexpr int kTableDegree = 11;
inline constexpr std::size_t kFreeTerms = kTableDegree + 2;  // per dimension
inline constexpr std::size_t kPlainTerms = kTableDegree + 1;
// The rows as stored, padded with zeros to a multiple of 4 doubles, so that
// the sums run on whole vector registers.
inline constexpr std::size_t kFreeRow = (kFreeTerms + 3) / 4 * 4;
inline constexpr std::size_t kPlainRow = (kPlainTerms + 3) / 4 * 4;

// The range the table covers: every cell with Z 1-120, 1e-6-1e4 g/cm^3
// with A/Z 1-3, and T = 0 or 1e-3-1e5 eV lies in it. The patches that hold
// it: coarse ones of kTableUStep x kTableSStep in (ln x0, ln tau), and the
// cold line's of kTableColdStep in ln x0 (steps powers of 2, so that
// dividing by them is exact). The header repeats them, and a table whose
// header differs is refused.
inline constexpr double kTableX0Min = 0.0727, kTableX0Max = 5510.0;
inline constexpr double kTableTauMin = 5.49e-8, kTableTauMax = 3260.0;
inline constexpr double kTableUFirst = -2.75, kTableUStep = 0.5;
inline constexpr double kTableSFirst = -17.0, kTableSStep = 0.5;
inline constexpr int kTableUCount = 23, kTableSCount = 51;
inline constexpr double kTableColdFirst = -2.75, kTableColdStep = 0.25;
inline constexpr int kTableColdCount = 46;
inline constexpr int kTableMaxLevel = 4;  // a coarse patch splits into at most 16 x 16

// The quantities in the order of each patch's bounds.
enum TableQuantity : int { kQMu, kQZstar, kQPressure, kQEnergy, kQFree, kQEntropy, kQCount };

struct UniversalTableHeader {
  char magic[8];               // "TFIONUT1"
  std::int32_t degree;         // kTableDegree
  std::int32_t uCount;         // patches along ln x0 in the warm plane
  std::int32_t sCount;         // patches along ln tau
  std::int32_t coldCount;      // patches along ln x0 at T = 0
  std::int32_t warmCount;      // the warm plane's patches after splitting
  std::int32_t spare;          // 0
  double uFirst, uStep;        // the warm patches' edges in ln x0: uFirst + i uStep
  double sFirst, sStep;        // ... and in ln tau
  double coldFirst, coldStep;  // the cold patches' edges in ln x0
  double x0Min, x0Max;         // the range the lookup accepts, within the patches
  double tauMin, tauMax;
};

// A coarse patch: its first patch and its split, the parts row by row in
// ln tau.
struct PatchIndex {
  std::int32_t first;
  std::int32_t level;
};

// One patch of the warm plane, in the scaled cell of Z = 1 (f = F / Z^(7/3),
// m = mu / Z^(4/3), z = Z* / Z), over xi = 2 (ln x0 - left) / uStep - 1 and
// eta = 2 (ln tau - bottom) / sStep - 1:
//   f(xi, eta)  = sum free[i][j] T_i(xi) T_j(eta)
//   m(xi, eta)  = sum mu[i][j] T_i(xi) T_j(eta)
//   ln z        = sum lnZstar[i][j] T_i(xi) T_j(eta)
// bound[q] is the patch's measured error of quantity q relative to
// max(|q|, its floor).
struct WarmPatch {
  double bound[kQCount];
  double free[kFreeTerms][kFreeRow];
  double mu[kPlainTerms][kPlainRow];
  double lnZstar[kPlainTerms][kPlainRow];
};

// One patch of the cold line, over xi alone; the entropy is 0 and E = F.
struct ColdPatch {
  double bound[kQCount];
  double free[kFreeRow];
  double mu[kPlainRow];
  double lnZstar[kPlainRow];
};

}  // namespace tfion
