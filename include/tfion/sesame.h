// The numbers of a SESAME table of a material's equation of state, on one
// grid of densities and temperatures: the material's constants (201), the
// total (301), the ions with the cold curve (303), the electrons' thermal
// part (304), the ions (305), the cold curve (306) and the mean ion charge
// (601). The text of the file is the writers' (tfion eos --sesame).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <tfion/eos.h>
#include <tfion/export.h>
#include <tfion/status.h>

namespace tfion {

// The grid and how to compute it.
struct SesameRequest {
  MaterialRequest material;
  std::vector<long double> densities;     // g/cm^3, rising, > 0; empty: the default grid
  std::vector<long double> temperatures;  // eV, rising, >= 0; empty: the default grid
  unsigned threads = 0;                   // as ManyOptions::threads (0: the cores)
  // Called on the calling thread as the states are solved (done of total);
  // may be empty.
  std::function<void(std::size_t done, std::size_t total)> progress;
};

// P (GPa), E and F (MJ/kg) on the grid, the value at (densities[i],
// temperatures[j]) at index i + j * densities.size() (density fastest).
struct SesameArrays {
  std::vector<long double> pressure;
  std::vector<long double> energy;
  std::vector<long double> freeEnergy;
};

// The tables, or the status and reason why there are none. All energies on
// the material's one zero (the cold material at its reference density; the
// cold isolated atoms without the bonding correction).
struct SesameTables {
  Status status = Status::kBadInput;
  std::string reason;
  std::string material;                     // the name as read
  long double z = 0.0L;                     // mean nuclear charge per atom
  long double molarMass = 0.0L;             // mean per atom, g/mol
  long double referenceDensity = 0.0L;      // rho0, g/cm^3 (NaN where none)
  long double bulkModulus = 0.0L;           // B0, GPa (NaN where none)
  bool bonding = false;                     // the bonding correction is in the cold curve
  long double bondingExponent = 0.0L;       // its b (0 without it)
  long double bondingEnergy = 0.0L;         // its E0, eV per atom (0 without it)
  bool maxwell = false;                     // the Maxwell construction applied
  std::vector<long double> densities;       // g/cm^3
  std::vector<long double> temperaturesEv;  // eV
  std::vector<long double> temperaturesK;   // the same in K
  SesameArrays total;                       // 301: every part
  SesameArrays ionCold;                     // 303: 305 + 306
  SesameArrays electron;                    // 304: the electrons less their value at T = 0
  SesameArrays ion;                         // 305: the ions with their zero point
  SesameArrays cold;  // 306: the electrons at T = 0 plus the bonding term, one per density
  // 601: Z* at the temperatures above 0 (from index firstHot), density fastest.
  std::vector<long double> zstar;
  std::size_t firstHot = 0;  // the first temperature above 0
};

// The default grid, fit for a hydrodynamic code: densities from 1e-6 to
// 1e4 g/cm^3, 8 a decade evenly in the logarithm (81), with rho0 in place of
// the point nearest it when rho0 is a finite number inside (NaN: none).
TFION_API std::vector<long double> DefaultSesameDensities(long double referenceDensity);

// T = 0 and 1e-3 to 1e5 eV, 8 a decade evenly in the logarithm (66 in all).
TFION_API std::vector<long double> DefaultSesameTemperatures();

// Solves every state of the grid on the request's threads (and the cold
// curve's T = 0 states when the grid has no T = 0) and gives the tables.
// kBadInput with the reason (in the words of `names`) for a material or a
// number SolveEos refuses, a grid that is not strictly rising or has fewer
// than 4 densities or 4 temperatures above 0; the status of the first state
// not solved, with its density and temperature in the reason. Call it from
// any thread.
TFION_API SesameTables BuildSesameTables(const SesameRequest& request,
                                         const EosNames& names = EosNames()) noexcept;

}  // namespace tfion
