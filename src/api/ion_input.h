// The public ion on its way to the solver: q and 1 - q as the caller gave
// them, or formed from Z and N when the caller left them out.
#pragma once

#include <string>

#include <tfion/ion.h>
#include <tfion/request.h>

#include "precise/ion_input.h"

namespace tfion {

// The solver's input for `ion` (not yet checked).
SolverInput InternalInput(const IonInput& ion);

// "" with *input set when the request is an ion the model has: Z and N
// read exactly (texts as typed, doubles as their shortest decimals,
// extended values with every binary digit), q and 1 - q rounded once from
// the exact ratios, and checked as CheckIonInput checks them; otherwise the
// reason naming Z or N ("N is not a number: 'x'").
std::string ReadIonRequest(const IonRequest& ion, SolverInput* input);

}  // namespace tfion
