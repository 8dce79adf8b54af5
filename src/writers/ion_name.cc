// Ion names. The charge is written with Unicode superscripts, so the name
// reads the same in a terminal, a CSV viewer and an SVG title.
#include "writers/ion_name.h"

#include <cmath>

#include "writers/number_text.h"

namespace tfion {
namespace {

// Turns a pair of Z and N into a display name. IonName asks ElementSymbol for the symbol and falls
// back to plain numbers from ShortNumber when there is none, or when the charge is fractional or
// negative. The symbols stand in order of atomic number, and the length of the table sets the
// highest Z accepted.
constexpr std::string_view kSymbols[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};
constexpr std::size_t kElements = sizeof kSymbols / sizeof kSymbols[0];

// Strings rather than chars, because each superscript takes several bytes in UTF-8.
constexpr std::string_view kSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};

// The finite test is needed because infinity equals its own floor.
bool IsWhole(long double value) { return std::isfinite(value) && value == std::floor(value); }

}  // namespace

std::string_view ElementSymbol(long double z) {
  // Must come before the cast and the lookup below, which rely on a whole number within the table.
  if (!IsWhole(z) || z < 1 || z > static_cast<long double>(kElements)) return "";
  // The table counts from 0, so Z = 10 reads entry 9, "Ne".
  return kSymbols[static_cast<std::size_t>(z) - 1];
}

std::string ShortNumber(long double value, int digits) {
  return SignificantText(value, digits, false);
}

std::string IonName(long double z, long double n) {
  const std::string_view symbol = ElementSymbol(z);
  const long double charge = z - n;
  // More electrons than Z also ends here: Z = 8 and N = 10 give "Z = 8, N = 10".
  if (symbol.empty() || !IsWhole(charge) || charge < 0) {
    return "Z = " + ShortNumber(z) + ", N = " + ShortNumber(n);
  }
  std::string name(symbol);
  if (charge == 0) return name;
  const auto whole = static_cast<unsigned>(charge);
  // A charge of 1 shows the plus sign alone; 13 becomes "¹³⁺", digit by digit.
  if (whole > 1) {
    for (const char digit : std::to_string(whole))
      name += kSuperscriptDigits[static_cast<std::size_t>(digit - '0')];
  }
  return name + "⁺";
}

}  // namespace tfion
