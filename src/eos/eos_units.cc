// Each factor is a product of the defined constants, formed once in
// extended precision, so a converted value carries a few units of the last
// place of a long double at most.
#include "eos/eos_units.h"

#include "cell/cell_units.h"

namespace tfion {

long double KelvinPerEv() { return kElectronVoltJoule / kBoltzmannJoule; }

long double KelvinPerHartree() { return kHartreeEv * KelvinPerEv(); }

long double MegajoulePerKgPerHartree(long double molarMass) {
  // J/mol over g/mol is J/g, which is 1e-3 MJ/kg.
  return kHartreeEv * kElectronVoltJoule * kAvogadro * 1e-3L / molarMass;
}

long double MegajoulePerKgKelvinPerBoltzmann(long double molarMass) {
  return kBoltzmannJoule * kAvogadro * 1e-3L / molarMass;
}

}  // namespace tfion
