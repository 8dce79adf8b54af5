// The rules of a Hugoniot's request in one place: the material's (as a
// state's), then the initial density and temperature, the pressures and
// the number of points, with the reasons in the words of the caller's
// names. CheckHugoniot and SolveHugoniot both go through here.
#pragma once

#include <tfion/hugoniot.h>

#include "api/eos_rules.h"

namespace tfion {

struct HugoniotRead {
  MaterialRead material;
  long double initialDensity = 0.0L;        // g/cm^3; NaN: the reference density
  long double initialTemperatureEv = 0.0L;  // eV
  long double pressureMax = 0.0L;           // GPa
  long double pressureMin = 0.0L;           // GPa; NaN: 1e-6 of P_max - P0
  int points = 0;
};

// kOk with `read` filled, or kBadInput and the reason: the material's, the
// initial density and temperature finite and above 0, the pressures finite
// and above 0 (the least below the maximum), and at least one point.
InputCheck ReadHugoniotRequest(const HugoniotRequest& request, const HugoniotNames& names,
                               HugoniotRead* read);

}  // namespace tfion
