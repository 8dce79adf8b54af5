// The integral of phi^2 over a solved ion, J = integral of phi(x)^2 dx from 0
// to x0 (to infinity for the neutral atom): the Dirac exchange energy of the
// Thomas-Fermi density is a constant times Z^(5/3) J. It is taken from the
// solution's own series, term by term, to the solver's precision.
#pragma once

#include "precise/ion_profile.h"

namespace tfion {

// J of the profile: the boundary series (an ion) or the large-x series (the
// neutral atom) integrated exactly, and each Taylor step of the solution
// squared and integrated exactly in t = sqrt(x). 0 for an empty profile.
// Reads only the profile: call it from any thread.
long double SquareIntegral(const IonProfile& profile);

}  // namespace tfion
