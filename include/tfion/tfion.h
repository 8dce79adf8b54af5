// The tfion library: the Thomas-Fermi model of the neutral atom and of the
// positive ion, and of the atom in a cell of matter compressed and heated.
// One include for the whole public API; each family also has a header of
// its own (ion, profile, cell, many, classic, version, status).
//
//   tfion::IonResult fe = tfion::Solve(26, 20);          // Z, N
//   if (fe.status == tfion::Status::kOk) {
//     long double x0 = fe.quantities.x0.value;           // reduced boundary radius
//     long double phi = fe.profile.Phi(0.5L * x0);       // screening function there
//   }
#pragma once

#include <tfion/cell.h>
#include <tfion/classic.h>
#include <tfion/eos.h>
#include <tfion/hugoniot.h>
#include <tfion/ion.h>
#include <tfion/many.h>
#include <tfion/profile.h>
#include <tfion/status.h>
#include <tfion/version.h>
