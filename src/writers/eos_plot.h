// The plots of the equation of state as standalone SVG documents: a table's
// isotherms P(rho), one curve per temperature, with the material's Hugoniot
// in black; or the Hugoniot alone, P against the compression. Pressures on
// a logarithmic axis (states at P <= 0, as in a van der Waals loop, left
// out), densities too where they span a decade.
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
