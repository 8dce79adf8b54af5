// The public ion on its way to the solver: q and 1 - q as the caller gave
// them, or formed from Z and N when the caller left them out.
#pragma once

#include <tfion/ion.h>

#include "precise/ion_input.h"

namespace tfion {

// The solver's input for `ion` (not yet checked).
SolverInput InternalInput(const IonInput& ion);

}  // namespace tfion
