// The plots of the equation of state as standalone SVG documents: isotherms
// P(rho) of a table, one curve per temperature, with the material's
// Hugoniot drawn over them in black; or the Hugoniot alone, P against the
// compression. Pressures on a logarithmic axis (the states at P <= 0, as
// inside a van der Waals loop, are left out of it); densities on one where
// they span a decade.
#pragma once

#include <string>
#include <vector>

#include <tfion/eos.h>
#include <tfion/hugoniot.h>

namespace tfion {

// One isotherm: its solved states in the order of their densities (states
// that are not kOk are left out).
using EosIsotherm = std::vector<EosState>;

// Isotherms of one material with its Hugoniot (none: `hugoniot` not kOk).
std::string EosIsothermPlotSvg(const std::vector<EosIsotherm>& isotherms, const Hugoniot& hugoniot);

// The Hugoniot's pressure against its compression rho / rho00.
std::string HugoniotPlotSvg(const Hugoniot& hugoniot);

}  // namespace tfion
