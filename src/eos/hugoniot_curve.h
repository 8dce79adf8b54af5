// The Hugoniot of an equation of state: the states one shock reaches from
// rest, from the Rankine-Hugoniot relations at each pressure asked for. P
// grows along the whole curve (past the turn of maximum compression too,
// where rho is no parameter), so each point solves P = P_k and the energy
// relation together for (ln rho, ln T), continued from the points below.
#pragma once

#include <string>
#include <vector>

#include "core/solve_status.h"
#include "eos/thermo_function.h"

namespace tfion {

// The state at rest ahead of the shock. The material starts at
// `initialVolume` (1 / its initial density) with the energy and pressure
// given; `density` and `temperature` are a state of the material near the
// first weak shocks (the initial state itself; for a porous start the
// full-density material at the initial temperature).
struct HugoniotStart {
  long double initialVolume = 0.0L;  // V00
  long double pressure = 0.0L;       // P00
  long double energy = 0.0L;         // E00
  long double density = 0.0L;
  long double temperature = 0.0L;
};

// One shocked state, in the units of the equation of state.
struct HugoniotPoint {
  long double density = 0.0L;
  long double temperature = 0.0L;
  long double pressure = 0.0L;
  long double energy = 0.0L;
  long double shockSpeed = 0.0L;     // U_s = V00 sqrt((P - P00) / (V00 - V))
  long double particleSpeed = 0.0L;  // u_p = sqrt((P - P00) (V00 - V))
  long double residual = 0.0L;       // |E - E00 - (P + P00)(V00 - V)/2| / (u_p^2 / 2), as solved
};

struct HugoniotCurve {
  SolveStatus status = SolveStatus::kSolved;
  std::string reason;                 // one line, empty when solved
  std::vector<HugoniotPoint> points;  // one for each pressure reached, in order
  long double reached = 0.0L;         // the highest pressure solved (between the points too)
};

// The Hugoniot from `start` through the given pressures (increasing, each
// above start.pressure). kNoConvergence with the reason (and the points
// below) when a pressure is not reached: the equation of state failed on the
// way or the relations had no solution near the curve. Reads only its
// arguments (the function is called on this thread).
HugoniotCurve TraceHugoniot(const ThermoFunction& eos, const HugoniotStart& start,
                            const std::vector<long double>& pressures);

// The speeds of a state (density, pressure) behind a shock from `start`:
// {U_s, u_p}, both 0 for the state at rest itself.
struct ShockSpeeds {
  long double shock = 0.0L;
  long double particle = 0.0L;
};
ShockSpeeds SpeedsBehind(const HugoniotStart& start, long double density, long double pressure);

}  // namespace tfion
