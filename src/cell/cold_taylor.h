// The shot at T = 0, where the right side has a Taylor recurrence: with
// phi = chi + e0 t^2 the equations in t are chi' = 2 t q, q' = 2 phi^(3/2),
// and every integrand is a product of phi^(1/2), phi and chi. Each step
// expands the solution to a high order about its start and takes the
// longest step whose neglected terms stay within the tolerance.
#pragma once

#include "cell/cell_shot.h"

namespace tfion {

// IntegrateInward for a cell with tau = 0.
CellShot IntegrateColdByTaylor(const CellEquations& cell, int size, long double tolerance,
                               StepHint* hint);

}  // namespace tfion
