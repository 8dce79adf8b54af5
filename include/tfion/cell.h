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
#include <tfion/request.h>
#include <tfion/status.h>

namespace tfion {

// What fixes the size of the cell.
enum class CellSize : int {
  kDensity = 0,  // the mass density and the molar mass: (4 pi / 3) R^3 = A / (rho N_A)
  kRadius = 1,   // the radius itself; a molar mass, when given, then gives the density
};

// The state of an element at a mass density (g/cm^3) and a temperature (eV).
inline CellRequest CellOfDensity(long double z, long double density, long double molarMass,
                                 long double temperatureEv) {
  CellRequest request;
  request.z = z;
  request.density = density;
  request.molarMass = molarMass;
  request.temperature = temperatureEv;
  return request;
}

// The state of a cell of radius R (bohr) at a temperature (eV), without a
// molar mass: no density and no More's fit.
inline CellRequest CellOfRadius(long double z, long double radius, long double temperatureEv) {
  CellRequest request;
  request.z = z;
  request.radius = radius;
  request.temperature = temperatureEv;
  return request;
}

// The same with a molar mass (g/mol), which gives its density and More's fit.
inline CellRequest CellOfRadius(long double z, long double radius, long double temperatureEv,
                                long double molarMass) {
  CellRequest request = CellOfRadius(z, radius, temperatureEv);
  request.molarMass = molarMass;
  return request;
}

// The first-order quantum and exchange correction of a cell (Kirzhnits'
// gradient expansion: the quantum term of order hbar^2 and the exchange),
// or the corrected totals, each an Estimate with an absolute error bound.
// E and F are on the cell's own zero of energy (nucleus and electrons at
// rest far apart): a cold isolated atom's shift of E is its exchange energy
// plus the quantum energy, -0.2699 Z^(5/3) hartree.
struct CellCorrection {
  Estimate mu;           // hartree
  Estimate pressure;     // hartree / bohr^3
  Estimate pressureGpa;  // GPa
  Estimate energy;       // hartree
  Estimate freeEnergy;   // hartree
  Estimate entropy;      // kB
};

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
  // With CellRequest::corrections: the shifts, the corrected totals (the
  // plain quantities above keep their values), and a warning where the
  // correction is no longer small (empty where it is): its share of P or of
  // the thermal energy E(T) - E(T = 0) half or more, never where its shares
  // of P, E and F are all below 0.5%. The state is given either way.
  bool corrected = false;    // the correction was asked for and is filled in
  CellCorrection delta;      // the shifts
  CellCorrection withDelta;  // the totals with them
  std::string warning;       // one line without its end, or empty
};

// Solves the cell the request names. kBadInput when it is not a cell the
// model has (the reason as CheckCell gives it, in the words of `names`),
// kOutOfRange when the method does not cover it (refused before any work);
// kNoConvergence when the search for the chemical potential does not
// converge, kAccuracyNotReached when the state cannot be reached to a
// relative error of 1e-10, kOverflow when its numbers lie beyond the range
// of long double.
TFION_API CellState SolveCell(const CellRequest& cell,
                              const CellNames& names = CellNames()) noexcept;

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
// T; a cell given by its radius needs a molar mass), after the checks of
// CheckCell. Costs a few powers.
TFION_API MoreFitResult MoreFit(const CellRequest& cell,
                                const CellNames& names = CellNames()) noexcept;

}  // namespace tfion
