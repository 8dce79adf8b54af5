// The rules of an equation-of-state request, in one place: the material's
// name read, each number read and in its range, the reference values the
// bonding correction needs, and each species' cell within the range the
// cell solver covers, with the reasons in the words of the caller's names.
// SolveEos, CheckEos, ReferenceOf and SolveEosMany all go through here.
#pragma once

#include <tfion/eos.h>

#include "eos/eos_model.h"
#include "eos/material.h"

namespace tfion {

// A material's request read: the material and the model's choices.
struct MaterialRead {
  Material material;
  ModelChoice choice;
  bool maxwell = false;  // the Maxwell construction in each state (eos_maxwell.h)
};

// kOk with `read` filled, or kBadInput and the reason: an unknown material,
// a reference density or bulk modulus that is not a finite number above 0,
// a bonding correction without the reference values it needs.
InputCheck ReadMaterialRequest(const MaterialRequest& request, const EosNames& names,
                               MaterialRead* read);

// A state's request read: the material as above, the density (g/cm^3) and
// the temperature (eV; -0 read as 0).
struct EosRead {
  MaterialRead material;
  long double density = 0.0L;
  long double temperatureEv = 0.0L;
};

// Every rule of a state's request: the material's, then the density > 0 and
// the temperature >= 0, finite, then each species' cell at the material's
// density in the solver's range (kOutOfRange otherwise).
InputCheck ReadEosRequest(const EosRequest& request, const EosNames& names, EosRead* read);

}  // namespace tfion
