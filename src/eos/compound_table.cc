// The table of built-in compounds. The moduli are the isothermal ones where a
// static compression measured them and the adiabatic ones from sound speeds
// for the polymers (a few per cent above the isothermal: an estimate), as
// each source line says.
#include "eos/compound_data.h"

namespace tfion {
namespace {

// clang-format off
constexpr CompoundData kCompounds[] = {
    {"CH", "polystyrene", {{"C", 1}, {"H", 1}}, 1.05L, 4.07L,
     "rho0: polystyrene at 293 K; B0: adiabatic, from its sound speeds c_L = 2.35, "
     "c_T = 1.12 km/s at 1.056 g/cm^3 (Kaye & Laby, Tables of Physical and Chemical Constants)"},
    {"CH2", "polyethylene", {{"C", 1}, {"H", 2}}, 0.954L, 5.2L,
     "rho0: high-density polyethylene as in the LASL Shock Hugoniot Data (Marsh 1980); "
     "B0: adiabatic estimate from c_L = 2.46 km/s and Poisson's ratio 0.46 (+-20%)"},
    {"H2O", "water", {{"H", 2}, {"O", 1}}, 0.99820L, 2.179L,
     "rho0 and B0 = 1/kappa_T: liquid water at 293 K and 0.1 MPa (Kell, J. Chem. Eng. Data "
     "20, 97 (1975))"},
    {"SiO2", "alpha quartz", {{"Si", 1}, {"O", 2}}, 2.648L, 37.1L,
     "rho0: alpha quartz at 293 K; B0: isothermal, static compression (Levien, Prewitt & "
     "Weidner, Am. Mineral. 65, 920 (1980))"},
    {"LiD", "lithium deuteride", {{"Li", 1}, {"D", 1}}, 0.8835L, 32.0L,
     "rho0: from the rock-salt lattice constant 4.068 A at 293 K with natural Li; B0: "
     "isothermal, about 32 GPa from static compression of 7LiD (Besson et al., Phys. Rev. B 45, "
     "2613 (1992))"},
    {"DT", "DT ice", {{"D", 1}, {"T", 1}}, 0.254L, 0.3L,
     "rho0: solid DT at its triple point 19.8 K (Souers, Hydrogen Properties for Fusion "
     "Energy, 1986); B0: about 0.3 GPa, between the solid D2 and T2 values there"},
};
// clang-format on

}  // namespace

const CompoundData* Compounds() { return kCompounds; }

std::size_t CompoundCount() { return sizeof(kCompounds) / sizeof(kCompounds[0]); }

}  // namespace tfion
