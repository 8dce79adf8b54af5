// The table of an ion's quantities: each name, how to read it from the
// library's Quantities, and its meaning in atomic units.
#include "python/quantity_table.h"

#include <array>

namespace tfion::python {
namespace {

constexpr std::array kQuantities = {
    QuantityField{"Z", [](const Quantities& q) { return q.z; }, "nuclear charge Z, as given"},
    QuantityField{"N", [](const Quantities& q) { return q.n; }, "number of electrons N, as given"},
    QuantityField{"q", [](const Quantities& q) { return q.q; }, "degree of ionisation (Z - N) / Z"},
    QuantityField{"b", [](const Quantities& q) { return q.b; },
                  "length scale in bohr, r = b x: (1/2)(3 pi / 4)^(2/3) Z^(-1/3)"},
    QuantityField{"x0", [](const Quantities& q) { return q.x0.value; },
                  "reduced boundary radius, where phi reaches 0 (inf for the neutral atom)"},
    QuantityField{"r0", [](const Quantities& q) { return q.r0.value; },
                  "boundary radius b x0 in bohr (inf for the neutral atom)"},
    QuantityField{"minus_phi_prime_0", [](const Quantities& q) { return q.minusPhiPrime0.value; },
                  "-phi'(0), minus the slope of the screening function at the nucleus"},
    QuantityField{"Ef", [](const Quantities& q) { return q.ef.value; },
                  "boundary energy term -(Z - N) / r0 in hartree, dE/dN (0 when neutral)"},
    QuantityField{"electrons", [](const Quantities& q) { return q.electrons.value; },
                  "electrons counted by integrating the density: N itself"},
    QuantityField{"mean_radius", [](const Quantities& q) { return q.meanRadius.value; },
                  "mean radius <r> = (1/N) integral of r rho d3r, in bohr"},
    QuantityField{"E", [](const Quantities& q) { return q.energy.value; },
                  "total energy in hartree"},
};

constexpr std::array kErrors = {
    QuantityField{"x0", [](const Quantities& q) { return q.x0.error; }, ""},
    QuantityField{"r0", [](const Quantities& q) { return q.r0.error; }, ""},
    QuantityField{"minus_phi_prime_0", [](const Quantities& q) { return q.minusPhiPrime0.error; },
                  ""},
    QuantityField{"Ef", [](const Quantities& q) { return q.ef.error; }, ""},
    QuantityField{"electrons", [](const Quantities& q) { return q.electrons.error; }, ""},
    QuantityField{"mean_radius", [](const Quantities& q) { return q.meanRadius.error; }, ""},
    QuantityField{"E", [](const Quantities& q) { return q.energy.error; }, ""},
};

constexpr std::array kCorrections = {
    QuantityField{"E_scott", [](const Quantities& q) { return q.corrections.scott.value; },
                  "Scott correction Z^2 / 2 of the innermost electrons, hartree"},
    QuantityField{"E_exchange", [](const Quantities& q) { return q.corrections.exchange.value; },
                  "Dirac exchange energy of the Thomas-Fermi density, hartree"},
    QuantityField{"E_quantum", [](const Quantities& q) { return q.corrections.quantum.value; },
                  "quantum (gradient) correction, 2/9 of the exchange energy, hartree"},
    QuantityField{"E_corrected", [](const Quantities& q) { return q.corrections.corrected.value; },
                  "E with the three corrections, hartree"},
};

constexpr std::array kCorrectionErrors = {
    QuantityField{"E_exchange", [](const Quantities& q) { return q.corrections.exchange.error; },
                  ""},
    QuantityField{"E_quantum", [](const Quantities& q) { return q.corrections.quantum.error; }, ""},
    QuantityField{"E_corrected", [](const Quantities& q) { return q.corrections.corrected.error; },
                  ""},
};

}  // namespace

std::span<const QuantityField> CorrectionFields() { return kCorrections; }

std::span<const QuantityField> CorrectionErrorFields() { return kCorrectionErrors; }

std::span<const QuantityField> QuantityFields() { return kQuantities; }

std::span<const QuantityField> ErrorFields() { return kErrors; }

}  // namespace tfion::python
