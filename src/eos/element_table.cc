// The table of the elements: symbols, standard atomic weights, and the
// reference density, bulk modulus and cohesive energy of the solids and
// liquids up to uranium where they are published, with the hydrogen isotopes
// D and T beside it.
#include <limits>
#include <string_view>

#include "eos/element_data.h"

namespace tfion {
namespace {

constexpr long double kNo = std::numeric_limits<long double>::quiet_NaN();

// Atomic weights: the CIAAW/IUPAC standard atomic weights as of 2024 (the
// conventional value for the elements given as an interval: H, Li, B, C, N, O,
// Mg, Si, S, Cl, Ar, Br, Tl, Pb), the mass number of the longest-lived isotope
// for elements with no stable one; D and T: their atomic masses (AME 2020).
// rho0 (g/cm^3) from the CRC Handbook, at 293 K for solids and liquids, the
// liquid at its normal boiling point for the elements that are gases at 293 K;
// C as diamond. B0 (GPa) from Kittel's table of isothermal bulk moduli, E_coh
// (eV/atom) from Kittel's table of cohesive energies (both in his chapter 3).
// clang-format off
constexpr ElementData kElements[] = {
    {1, "H", 1.008L, 0.0708L, kNo, kNo, "liquid at 20.3 K"},
    {2, "He", 4.002602L, 0.125L, kNo, kNo, "liquid at 4.2 K"},
    {3, "Li", 6.94L, 0.534L, 11.6L, 1.63L, nullptr},
    {4, "Be", 9.0121831L, 1.848L, 100.3L, 3.32L, nullptr},
    {5, "B", 10.81L, 2.34L, 178.0L, 5.81L, nullptr},
    {6, "C", 12.011L, 3.515L, 443.0L, 7.37L, "diamond"},
    {7, "N", 14.007L, 0.807L, kNo, 4.92L, "liquid at 77.4 K"},
    {8, "O", 15.999L, 1.141L, kNo, 2.60L, "liquid at 90.2 K"},
    {9, "F", 18.998403162L, 1.505L, kNo, 0.84L, "liquid at 85.0 K"},
    {10, "Ne", 20.1797L, 1.207L, kNo, 0.020L, "liquid at 27.1 K"},
    {11, "Na", 22.98976928L, 0.971L, 6.8L, 1.113L, nullptr},
    {12, "Mg", 24.305L, 1.738L, 35.4L, 1.51L, nullptr},
    {13, "Al", 26.9815384L, 2.6989L, 72.2L, 3.39L, nullptr},
    {14, "Si", 28.085L, 2.3296L, 98.8L, 4.63L, nullptr},
    {15, "P", 30.973761998L, 1.823L, 30.4L, 3.43L, "white phosphorus"},
    {16, "S", 32.06L, 2.07L, kNo, 2.85L, "rhombic sulfur"},
    {17, "Cl", 35.45L, 1.563L, kNo, 1.40L, "liquid at 239.1 K"},
    {18, "Ar", 39.95L, 1.3954L, kNo, 0.080L, "liquid at 87.3 K"},
    {19, "K", 39.0983L, 0.89L, 3.2L, 0.934L, nullptr},
    {20, "Ca", 40.078L, 1.54L, 15.2L, 1.84L, nullptr},
    {21, "Sc", 44.955907L, 2.989L, 43.5L, 3.90L, nullptr},
    {22, "Ti", 47.867L, 4.506L, 105.1L, 4.85L, nullptr},
    {23, "V", 50.9415L, 6.0L, 161.9L, 5.31L, nullptr},
    {24, "Cr", 51.9961L, 7.15L, 190.1L, 4.10L, nullptr},
    {25, "Mn", 54.938043L, 7.3L, 59.6L, 2.92L, nullptr},
    {26, "Fe", 55.845L, 7.874L, 168.3L, 4.28L, nullptr},
    {27, "Co", 58.933194L, 8.86L, 191.4L, 4.39L, nullptr},
    {28, "Ni", 58.6934L, 8.912L, 186.0L, 4.44L, nullptr},
    {29, "Cu", 63.546L, 8.96L, 137.0L, 3.49L, nullptr},
    {30, "Zn", 65.38L, 7.134L, 59.8L, 1.35L, nullptr},
    {31, "Ga", 69.723L, 5.91L, 56.9L, 2.81L, nullptr},
    {32, "Ge", 72.630L, 5.323L, 77.2L, 3.85L, nullptr},
    {33, "As", 74.921595L, 5.727L, 39.4L, 2.96L, "grey arsenic"},
    {34, "Se", 78.971L, 4.81L, 9.1L, 2.46L, "grey selenium"},
    {35, "Br", 79.904L, 3.1028L, kNo, 1.22L, "liquid at 293 K"},
    {36, "Kr", 83.798L, 2.413L, kNo, 0.116L, "liquid at 119.9 K"},
    {37, "Rb", 85.4678L, 1.532L, 3.1L, 0.852L, nullptr},
    {38, "Sr", 87.62L, 2.64L, 11.6L, 1.72L, nullptr},
    {39, "Y", 88.905838L, 4.472L, 36.6L, 4.37L, nullptr},
    {40, "Zr", 91.222L, 6.52L, 83.3L, 6.25L, nullptr},
    {41, "Nb", 92.90637L, 8.57L, 170.2L, 7.57L, nullptr},
    {42, "Mo", 95.95L, 10.28L, 272.5L, 6.82L, nullptr},
    {43, "Tc", 97.0L, 11.5L, 297.0L, 6.85L, nullptr},
    {44, "Ru", 101.07L, 12.45L, 320.8L, 6.74L, nullptr},
    {45, "Rh", 102.90549L, 12.41L, 270.4L, 5.75L, nullptr},
    {46, "Pd", 106.42L, 12.02L, 180.8L, 3.89L, nullptr},
    {47, "Ag", 107.8682L, 10.49L, 100.7L, 2.95L, nullptr},
    {48, "Cd", 112.414L, 8.65L, 46.7L, 1.16L, nullptr},
    {49, "In", 114.818L, 7.31L, 41.1L, 2.52L, nullptr},
    {50, "Sn", 118.710L, 7.287L, 111.0L, 3.14L, "white tin"},
    {51, "Sb", 121.760L, 6.685L, 38.3L, 2.75L, nullptr},
    {52, "Te", 127.60L, 6.232L, 23.0L, 2.19L, nullptr},
    {53, "I", 126.90447L, 4.933L, kNo, 1.11L, nullptr},
    {54, "Xe", 131.293L, 2.942L, kNo, 0.16L, "liquid at 165.1 K"},
    {55, "Cs", 132.90545196L, 1.93L, 2.0L, 0.804L, nullptr},
    {56, "Ba", 137.327L, 3.51L, 10.3L, 1.90L, nullptr},
    {57, "La", 138.90547L, 6.145L, 24.3L, 4.47L, nullptr},
    {58, "Ce", 140.116L, 6.77L, 23.9L, 4.32L, nullptr},
    {59, "Pr", 140.90766L, 6.77L, 30.6L, 3.70L, nullptr},
    {60, "Nd", 144.242L, 7.01L, 32.7L, 3.40L, nullptr},
    {61, "Pm", 145.0L, 7.26L, kNo, kNo, nullptr},
    {62, "Sm", 150.36L, 7.52L, 29.4L, 2.14L, nullptr},
    {63, "Eu", 151.964L, 5.24L, 14.7L, 1.86L, nullptr},
    {64, "Gd", 157.249L, 7.90L, 38.3L, 4.14L, nullptr},
    {65, "Tb", 158.925354L, 8.23L, 39.9L, 4.05L, nullptr},
    {66, "Dy", 162.500L, 8.55L, 38.4L, 3.04L, nullptr},
    {67, "Ho", 164.930329L, 8.80L, 39.7L, 3.14L, nullptr},
    {68, "Er", 167.259L, 9.07L, 41.1L, 3.29L, nullptr},
    {69, "Tm", 168.934219L, 9.32L, 39.7L, 2.42L, nullptr},
    {70, "Yb", 173.045L, 6.90L, 13.3L, 1.60L, nullptr},
    {71, "Lu", 174.96669L, 9.84L, 41.1L, 4.43L, nullptr},
    {72, "Hf", 178.486L, 13.31L, 109.0L, 6.44L, nullptr},
    {73, "Ta", 180.94788L, 16.69L, 200.0L, 8.10L, nullptr},
    {74, "W", 183.84L, 19.25L, 323.2L, 8.90L, nullptr},
    {75, "Re", 186.207L, 21.02L, 372.0L, 8.03L, nullptr},
    {76, "Os", 190.23L, 22.59L, 418.0L, 8.17L, nullptr},
    {77, "Ir", 192.217L, 22.56L, 355.0L, 6.94L, nullptr},
    {78, "Pt", 195.084L, 21.45L, 278.3L, 5.84L, nullptr},
    {79, "Au", 196.966570L, 19.30L, 173.2L, 3.81L, nullptr},
    {80, "Hg", 200.592L, 13.546L, 38.2L, 0.67L, "liquid at 293 K"},
    {81, "Tl", 204.38L, 11.85L, 35.9L, 1.88L, nullptr},
    {82, "Pb", 207.2L, 11.34L, 43.0L, 2.03L, nullptr},
    {83, "Bi", 208.98040L, 9.78L, 31.5L, 2.18L, nullptr},
    {84, "Po", 209.0L, 9.196L, kNo, 1.50L, nullptr},
    {85, "At", 210.0L, kNo, kNo, kNo, nullptr},
    {86, "Rn", 222.0L, 4.4L, kNo, 0.202L, "liquid at 211 K"},
    {87, "Fr", 223.0L, kNo, kNo, kNo, nullptr},
    {88, "Ra", 226.0L, 5.5L, kNo, 1.66L, nullptr},
    {89, "Ac", 227.0L, 10.07L, kNo, 4.25L, nullptr},
    {90, "Th", 232.0377L, 11.72L, 54.3L, 6.20L, nullptr},
    {91, "Pa", 231.03588L, 15.37L, kNo, kNo, nullptr},
    {92, "U", 238.02891L, 19.05L, 98.7L, 5.55L, nullptr},
    {93, "Np", 237.0L, kNo, kNo, kNo, nullptr},
    {94, "Pu", 244.0L, kNo, kNo, kNo, nullptr},
    {95, "Am", 243.0L, kNo, kNo, kNo, nullptr},
    {96, "Cm", 247.0L, kNo, kNo, kNo, nullptr},
    {97, "Bk", 247.0L, kNo, kNo, kNo, nullptr},
    {98, "Cf", 251.0L, kNo, kNo, kNo, nullptr},
    {99, "Es", 252.0L, kNo, kNo, kNo, nullptr},
    {100, "Fm", 257.0L, kNo, kNo, kNo, nullptr},
    {101, "Md", 258.0L, kNo, kNo, kNo, nullptr},
    {102, "No", 259.0L, kNo, kNo, kNo, nullptr},
    {103, "Lr", 266.0L, kNo, kNo, kNo, nullptr},
    {104, "Rf", 267.0L, kNo, kNo, kNo, nullptr},
    {105, "Db", 268.0L, kNo, kNo, kNo, nullptr},
    {106, "Sg", 269.0L, kNo, kNo, kNo, nullptr},
    {107, "Bh", 270.0L, kNo, kNo, kNo, nullptr},
    {108, "Hs", 269.0L, kNo, kNo, kNo, nullptr},
    {109, "Mt", 278.0L, kNo, kNo, kNo, nullptr},
    {110, "Ds", 281.0L, kNo, kNo, kNo, nullptr},
    {111, "Rg", 282.0L, kNo, kNo, kNo, nullptr},
    {112, "Cn", 285.0L, kNo, kNo, kNo, nullptr},
    {113, "Nh", 286.0L, kNo, kNo, kNo, nullptr},
    {114, "Fl", 289.0L, kNo, kNo, kNo, nullptr},
    {115, "Mc", 290.0L, kNo, kNo, kNo, nullptr},
    {116, "Lv", 293.0L, kNo, kNo, kNo, nullptr},
    {117, "Ts", 294.0L, kNo, kNo, kNo, nullptr},
    {118, "Og", 294.0L, kNo, kNo, kNo, nullptr},
};

// Hydrogen's isotopes by their own symbols: their atomic masses, no data of
// their own as elements (DT is a built-in compound).
constexpr ElementData kIsotopes[] = {
    {1, "D", 2.01410177812L, kNo, kNo, kNo, nullptr},
    {1, "T", 3.01604928132L, kNo, kNo, kNo, nullptr},
};
// clang-format on

static_assert(sizeof(kElements) / sizeof(kElements[0]) == 118);

}  // namespace

const ElementData* ElementBySymbol(std::string_view symbol) {
  for (const ElementData& e : kElements) {
    if (symbol == e.symbol) return &e;
  }
  for (const ElementData& e : kIsotopes) {
    if (symbol == e.symbol) return &e;
  }
  return nullptr;
}

const ElementData* ElementByNumber(long z) {
  if (z < 1 || z > 118) return nullptr;
  return &kElements[z - 1];
}

}  // namespace tfion
