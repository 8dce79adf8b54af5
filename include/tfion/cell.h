// The Thomas-Fermi cell: an atom of nuclear charge Z at the centre of a
// neutral sphere (the Wigner-Seitz cell) whose volume the mass density gives
// it, at a temperature. Out come the chemical potential, the mean ionisation
// Z*, the electron pressure, the energy, entropy and free energy, each with a
// bound on its error, and More's fit of Z* beside them. The interface speaks
// g/cm^3, g/mol, eV and GPa; the model's own units are atomic (hartree,
// bohr, kB = 1). Each function reads only its arguments: call it from any
// thread.
#pragma once

#include <string>
#include <string_view>

#include <tfion/export.h>
#include <tfion/status.h>

namespace tfion {

// What fixes the size of the cell.
enum class CellSize : int {
  kDensity = 0,  // the mass density and the molar mass: (4 pi / 3) R^3 = A / (rho N_A)
  kRadius = 1,   // the radius itself; a molar mass, when given, then gives the density
};

// One state of the cell. Fill the fields that `size` names and leave the
// others 0; CellOfDensity and CellOfRadius do it for you.
struct CellInput {
  long double z = 0.0L;                // nuclear charge Z > 0 (need not be whole)
  CellSize size = CellSize::kDensity;  // which of the fields below give the size
  long double density = 0.0L;          // mass density, g/cm^3 (kDensity)
  long double molarMass = 0.0L;        // A, g/mol: needed with kDensity, 0 for none with kRadius
  long double radius = 0.0L;           // cell radius R, bohr (kRadius)
  long double temperature = 0.0L;      // T, eV, 0 or more (0 is the cold cell)
};

// The state of an element at a mass density (g/cm^3) and a temperature (eV).
inline CellInput CellOfDensity(long double z, long double density, long double molarMass,
                               long double temperatureEv) noexcept {
  CellInput input;
  input.z = z;
  input.density = density;
  input.molarMass = molarMass;
  input.temperature = temperatureEv;
  return input;
}

// The state of a cell of radius R (bohr) at a temperature (eV); a molar mass
// (g/mol) gives its density and More's fit too.
inline CellInput CellOfRadius(long double z, long double radius, long double temperatureEv,
                              long double molarMass = 0.0L) noexcept {
  CellInput input;
  input.z = z;
  input.size = CellSize::kRadius;
  input.radius = radius;
  input.molarMass = molarMass;
  input.temperature = temperatureEv;
  return input;
}

// A solved cell, or the status and reason why there is none. Each Estimate
// bounds its error absolutely (ErrorBound::kAbsolute), in the value's own
// unit, since mu, E and F pass through zero. Values that do not apply (the
// density and the fit of a cell given by its radius alone) are NaN.
struct CellState {
  Status status = Status::kBadInput;
  std::string reason;  // why, when the status is not kOk (one line)
  // The state asked for.
  long double z = 0.0L;                // nuclear charge Z
  CellSize size = CellSize::kDensity;  // which of the density and the radius was given
  long double molarMass = 0.0L;        // A, g/mol; NaN when none was given
  long double density = 0.0L;          // mass density, g/cm^3; NaN without a molar mass
  long double temperatureEv = 0.0L;    // T, eV
  long double temperature = 0.0L;      // T, hartree
  long double radius = 0.0L;           // cell radius R, bohr
  long double lengthScale = 0.0L;      // b = (1/2)(3 pi / 4)^(2/3) Z^(-1/3), bohr
  long double x0 = 0.0L;               // R / b
  // The quantities.
  Estimate mu;                         // chemical potential, hartree (V(R) = 0)
  Estimate zstar;                      // mean ionisation (4 pi / 3) R^3 n(R)
  long double zstarMoreFit = 0.0L;     // More's fit of Z*; NaN without a density
  Estimate pressure;                   // electron pressure, hartree / bohr^3
  Estimate pressureGpa;                // the same in GPa
  long double kineticEnergy = 0.0L;    // hartree
  long double potentialEnergy = 0.0L;  // electron-nucleus plus electron-electron, hartree
  Estimate energy;                     // E, kinetic plus potential, hartree
  Estimate freeEnergy;                 // F = E - T S, hartree
  Estimate entropy;                    // S per atom, kB
  Estimate electrons;                  // the integral of the density: Z itself
  // The largest error relative to its quantity (mu against max(|mu|, T),
  // E and F against the sum of the magnitudes of their terms).
  long double relativeError = 0.0L;
  int shots = 0;  // integrations from the edge to the nucleus
};

// Solves the cell. kBadInput when the input is out of range (the reason as
// CheckCell gives it); kNoConvergence when the search for the chemical
// potential does not converge, kAccuracyNotReached when the state cannot be
// reached to a relative error of 1e-10, kOverflow when its numbers lie
// beyond the range of long double.
TFION_API CellState SolveCell(const CellInput& input) noexcept;

// kOk when the input is a cell the model has: Z > 0, the density, molar mass
// or radius that `size` names > 0, T >= 0, all finite, and no field of the
// other size given; otherwise kBadInput and the reason, as SolveCell gives it.
TFION_API InputCheck CheckCell(const CellInput& input) noexcept;

// One number of a cell's input from the text a user typed (blanks around it
// ignored), as the command line and a batch line read it: kOk with the value
// set, or kBadInput and the reason naming the number as `name` ("the density
// is not a number: 'x'"; "the radius is too small: 1e-5000 rounds to 0 ..."
// for a number above 0 that lies below the extended range, which would
// otherwise pass for 0). The value is then checked by CheckCell.
TFION_API InputCheck ReadCellNumber(std::string_view name, std::string_view text,
                                    long double* value) noexcept;

// More's fit of Z* alone, or the status and reason why there is none.
struct MoreFitResult {
  Status status = Status::kBadInput;
  std::string reason;  // why, when not kOk
  long double zstar = 0.0L;
};

// More's fit of Z* for the state (from Z, the density, the molar mass and
// T; a cell given by its radius needs a molar mass). Costs a few powers.
TFION_API MoreFitResult MoreFit(const CellInput& input) noexcept;

}  // namespace tfion
