// Where the search for a cell's chemical potential starts. The solution
// depends on x0 = R / b and tau = b T / Z alone, so two tables of the
// solver's own results serve every Z: ln(mu b / Z) at T = 0 against ln x0,
// and ln(Z* / Z) against ln x0 and ln tau, which fixes the edge's density
// and so theta. Outside the tables, More's fit of Z* takes over.
#pragma once

namespace tfion {

inline constexpr int kColdGuessCount = 93;
inline constexpr long double kColdGuessFirst = -6.907755278982137052L;  // ln 1e-3
inline constexpr long double kColdGuessStep = 0.25L;
extern const long double kColdGuessTable[kColdGuessCount];

inline constexpr int kWarmGuessColumns = 29;  // ln x0 from ln 1e-2 by 0.5
inline constexpr int kWarmGuessRows = 52;     // ln tau from ln 1e-7 by 0.5
inline constexpr long double kWarmGuessFirstX0 = -4.605170185988091368L;    // ln 1e-2
inline constexpr long double kWarmGuessFirstTau = -16.118095650958319788L;  // ln 1e-7
inline constexpr long double kWarmGuessStep = 0.5L;
extern const float kWarmGuessTable[kWarmGuessRows][kWarmGuessColumns];

// ln(mu b / Z) of the cell at T = 0, to about 1e-6 inside the table and by
// its end slopes (-2 and -4) outside it.
long double ColdTheta(long double x0);

// The first theta of the search for the cell of charge z, reduced edge x0,
// radius (bohr) and temperature (hartree), with tau = b T / Z.
long double FirstTheta(long double z, long double x0, long double radius, long double temperature,
                       long double tau);

}  // namespace tfion
