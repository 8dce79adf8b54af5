// The tables behind the cell's Fermi-Dirac integrals: polynomial pieces
// fitted with mpmath by scripts/make_fermi_dirac_table.py (which writes the
// two fermi_dirac_table_*.cc files), and the terms of the series in e^eta.
#pragma once

namespace tfion {

inline constexpr int kMaxPieceTerms = 20;
inline constexpr int kMaxHeadTerms = 8;
inline constexpr int kNearPieceCount = 14;  // unit pieces from eta = -4 to 10
inline constexpr int kFarPieceCount = 5;    // pieces in 1/eta^2 from eta = 10 on
inline constexpr int kSeriesTermCount = 16;

// One piece: four polynomials in s = (variable - centre) * inverseHalfWidth,
// the variable eta for the near pieces and 1/eta^2 for the far ones. The
// coefficients of function f (F_-1/2, F_1/2, F_3/2, G, or for the far pieces
// the same scaled by eta^-(j+1), G by eta^-1/2) are head[m][f] for s^m below
// headTerms and tail[m - headTerms][f] from there to the degree: the tail
// makes at most 1e-4 of each function, so double precision serves it.
struct FermiDiracPiece {
  long double lo;                // the piece starts at eta = lo
  long double centre;            // of the piece, in its variable
  long double inverseHalfWidth;  // of the piece, in its variable
  int headTerms;
  int degree;  // of its polynomials
  long double head[kMaxHeadTerms][4];
  double tail[kMaxPieceTerms][4];
};

// Gamma(j + 1) (-1)^(k+1) / k^(j+1) for k = 1, 2, ... and j = -1/2, 1/2, 3/2.
struct SeriesTerm {
  long double minusHalf;
  long double half;
  long double threeHalves;
};

extern const FermiDiracPiece kNearPieces[kNearPieceCount];
extern const FermiDiracPiece kFarPieces[kFarPieceCount];
extern const SeriesTerm kSeriesTerms[kSeriesTermCount];

}  // namespace tfion
