// Where the search for a cell's chemical potential starts: at T = 0 a table
// of the solution's own ln(mu b / Z) against ln x0 (which it depends on
// alone), at T > 0 the cold value where the edge stays degenerate and More's
// fit of Z* where it does not.
#pragma once

namespace tfion {

inline constexpr int kColdGuessCount = 93;
inline constexpr long double kColdGuessFirst = -6.907755278982137052L;  // ln 1e-3
inline constexpr long double kColdGuessStep = 0.25L;
extern const long double kColdGuessTable[kColdGuessCount];

// ln(mu b / Z) of the cell at T = 0, to about 1e-6 inside the table and by
// its end slopes (-2 and -4) outside it.
long double ColdTheta(long double x0);

// The first theta of the search for the cell of charge z, reduced edge x0,
// radius (bohr) and temperature (hartree), with tau = b T / Z.
long double FirstTheta(long double z, long double x0, long double radius, long double temperature,
                       long double tau);

}  // namespace tfion
