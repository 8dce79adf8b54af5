// The curves of a material's equation of state (tfion/eos.h): its shock
// Hugoniot from a state at rest, the states a single shock reaches,
// solved from the Rankine-Hugoniot relations, and the critical point of its
// liquid-vapour region. Units as in tfion/eos.h (g/cm^3, eV, GPa, MJ/kg,
// km/s). Each function reads only its arguments: call it from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tfion/eos.h>
#include <tfion/export.h>
#include <tfion/request.h>
#include <tfion/status.h>

namespace tfion {

// The Hugoniot of a material from its initial state: by default the
// reference density rho0 at 293 K. An initial density below rho0 is a
// porous start (a powder of the full-density material at P = 0 and the
// initial temperature); one above rho0 starts from the state there. The
// points' pressures P - P0 are spaced evenly in the logarithm from the
// least to P_max - P0.
struct HugoniotRequest {
  MaterialRequest material;                  // maxwell is not used: shocked states are compressed
  std::optional<Number> initialDensity;      // g/cm^3, > 0; not given: rho0
  std::optional<Number> initialTemperature;  // eV, > 0; not given: 293 K
  std::optional<Number> pressureMax;         // GPa; not given: 1e5
  std::optional<Number>
      pressureMin;   // the first point's P - P0, GPa; not given: 1e-6 of P_max - P0
  int points = 100;  // >= 1 (1: the point at P_max alone)
};

// The names under which a caller shows the request's fields in reasons.
struct HugoniotNames {
  EosNames eos;  // the material's
  std::string_view initialDensity = "the initial density";
  std::string_view initialTemperature = "the initial temperature";
  std::string_view pressureMax = "the pressure maximum";
  std::string_view pressureMin = "the least pressure";
  std::string_view points = "the number of points";
};

// One shocked state.
struct HugoniotState {
  long double density = 0.0L;      // g/cm^3
  long double compression = 0.0L;  // density / initial density
  long double temperatureEv = 0.0L;
  long double pressure = 0.0L;       // GPa
  long double energy = 0.0L;         // MJ/kg, the zero of tfion/eos.h
  long double shockSpeed = 0.0L;     // U_s, km/s
  long double particleSpeed = 0.0L;  // u_p, km/s
};

// The Hugoniot, or the status and reason why there is none.
struct Hugoniot {
  Status status = Status::kBadInput;
  std::string reason;  // one line when the status is not kOk
  std::string material;
  long double initialDensity = 0.0L;  // rho00, g/cm^3
  long double initialTemperatureEv = 0.0L;
  long double initialPressure = 0.0L;  // P0, GPa (0 for a porous start)
  long double initialEnergy = 0.0L;    // E0, MJ/kg
  // The points, P increasing; each satisfies P - P0 = rho00 U_s u_p and
  // E - E0 = u_p^2 / 2 + P0 (1/rho00 - 1/rho), the energy relation to 1e-10
  // of u_p^2 / 2 (above ~10 GPa; below, to the model's own 1e-12 of its
  // energies, which then is more).
  std::vector<HugoniotState> points;
};

// kOk when the request is one SolveHugoniot takes; otherwise kBadInput and
// the reason, in the words of `names`.
TFION_API InputCheck CheckHugoniot(const HugoniotRequest& request,
                                   const HugoniotNames& names = HugoniotNames()) noexcept;

// Solves the Hugoniot. kBadInput as CheckHugoniot gives it (also an initial
// state the model does not have, or P_max not above the initial pressure);
// kNoConvergence with the pressure reached when P_max cannot be reached (the
// model's cells leave their range, or the relations have no solution).
TFION_API Hugoniot SolveHugoniot(const HugoniotRequest& request,
                                 const HugoniotNames& names = HugoniotNames()) noexcept;

// The critical point of the liquid-vapour region (where the isotherm's
// steepest fall flattens, (dP/drho)_T = (d^2P/drho^2)_T = 0), to 1e-6
// relative, or the status and reason why there is none.
struct CriticalPoint {
  Status status = Status::kBadInput;
  std::string reason;
  std::string material;
  long double density = 0.0L;  // g/cm^3
  long double temperatureEv = 0.0L;
  long double temperatureK = 0.0L;
  long double pressure = 0.0L;  // GPa
};

// The material's critical point. kBadInput for a material SolveEos refuses
// or one without a reference density (the search is set by it);
// kNoConvergence where no temperature has a van der Waals loop (as without
// the bonding correction, whose attraction makes the loop).
TFION_API CriticalPoint SolveCriticalPoint(const MaterialRequest& material,
                                           const EosNames& names = EosNames()) noexcept;

}  // namespace tfion
