// The cell from one universal table: by the Thomas-Fermi similarity law every
// element's cell is one problem in x0 = R / b and tau = b T / Z, so one
// two-dimensional interpolant of the scaled free energy (and what it needs
// beside) gives every element at every state in the range it covers, at the
// cost of a fit. A call is fit for an inner loop: no allocation, no locks,
// no exceptions.
#pragma once

namespace tfion {

enum class TableStatus : int {
  kOk = 0,
  kBadInput = 1,    // Z, R or T not a number in its range (Z > 0, R > 0, T >= 0)
  kOutOfRange = 2,  // outside the table: the solver can be asked instead
};

// One cell from the table, in atomic units (hartree, bohr, kB = 1), each
// quantity with its bound: the table's own measured error in that patch.
struct TableCell {
  TableStatus status = TableStatus::kBadInput;
  const char* reason = "";  // static text, one line; "" when kOk
  double mu = 0.0, muError = 0.0;
  double zstar = 0.0, zstarError = 0.0;
  double pressure = 0.0, pressureError = 0.0;
  double energy = 0.0, energyError = 0.0;
  double freeEnergy = 0.0, freeEnergyError = 0.0;
  double entropy = 0.0, entropyError = 0.0;
};

// The cell of nuclear charge z, radius (bohr) and temperature (hartree, 0
// allowed) from the table, which covers x0 = R Z^(1/3) / 0.8853 from 0.0727
// to 5510 and tau = 0.8853 T / Z^(4/3) from 5.49e-8 to 3260 or T = 0 (every
// cell of Z 1-120 at 1e-6-1e4 g/cm^3 with A/Z 1-3 and T = 0 or 1e-3-1e5 eV);
// outside it kOutOfRange with the reason, and kBadInput for numbers that
// are no cell, each with the quantities 0. Each bound is the patch's
// measured error relative to max(|q|, floor), floors Z^(4/3) hartree for
// mu, Z^(7/3) for E and F and Z for S; P = -dF/dV, S = -dF/dT and
// E = F + T S hold to rounding. No allocation, no locks, no exceptions;
// thread-safe.
TableCell LookupCell(double z, double radius, double temperature) noexcept;

}  // namespace tfion
