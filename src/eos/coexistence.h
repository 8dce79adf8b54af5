// The liquid-vapour coexistence of one isotherm below the critical
// temperature, and the Maxwell construction that puts it in place of the
// van der Waals loop: the two densities of equal pressure and equal specific
// Gibbs energy g = f + P/rho, and between them the lever rule for every
// quantity, the pressure flat at the coexistence pressure.
#pragma once

#include <string>

#include "core/solve_status.h"
#include "eos/thermo_function.h"

namespace tfion {

struct Coexistence {
  SolveStatus status = SolveStatus::kSolved;
  std::string reason;  // one line, empty when solved
  bool loop = false;   // false: the isotherm has no loop in the range (at or above T_c)
  long double vapourDensity = 0.0L;
  long double liquidDensity = 0.0L;
  long double pressure = 0.0L;          // of coexistence, P_sat(T)
  ThermoPoint vapour, liquid;           // the states at the two densities
  long double dPressureDT = 0.0L;       // dP_sat/dT = (s_v - s_l) / (v_v - v_l) (Clapeyron)
  long double dVapourDensityDT = 0.0L;  // along the binodal
  long double dLiquidDensityDT = 0.0L;
};

// The coexistence at `temperature`, the loop looked for between two
// densities (0 < low < high, the loop's steepest fall inside). kSolved with
// loop false where the isotherm rises everywhere; kNoConvergence and the
// reason where a state fails or the equal-Gibbs-energy pressure is not found.
// Reads only its arguments.
Coexistence FindCoexistence(const ThermoFunction& eos, long double temperature, long double low,
                            long double high);

// The vapour's mass fraction at `density` between the coexisting densities.
long double VapourFraction(const Coexistence& coexistence, long double density);

// The state at `density` strictly between the coexisting densities: the
// lever rule on E, F, S; the pressure P_sat, (dP/drho)_T = 0,
// (dP/dT)_rho = dP_sat/dT, and C_V with the heat of the phase change as the
// fraction moves with T.
ThermoPoint TwoPhasePoint(const Coexistence& coexistence, long double density,
                          long double temperature);

}  // namespace tfion
