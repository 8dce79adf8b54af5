// The rules of a cell's request, in one place: its numbers read, the size
// given one way, each number in its range, with the reasons in the words
// of the caller's names. SolveCell, MoreFit and CheckCell all go through
// here, and so do the command line, the batch and the Python module.
#pragma once

#include <tfion/cell.h>
#include <tfion/request.h>

namespace tfion {

// A cell's request read into numbers (not yet checked against the ranges).
struct CellRead {
  long double z = 0.0L;
  CellSize size = CellSize::kDensity;
  long double density = 0.0L;    // g/cm^3, with kDensity
  long double molarMass = 0.0L;  // g/mol, when massGiven
  bool massGiven = false;
  long double radius = 0.0L;       // bohr, with kRadius
  long double temperature = 0.0L;  // eV; 0 when not given
};

// The size's and T's numbers read and the size checked (a density with a
// molar mass, or a radius): kOk with `read` filled but for Z, or kBadInput
// and the reason.
InputCheck ReadCellSize(const CellRequest& cell, const CellNames& names, CellRead* read);

// Every rule of the input: kOk with `read` filled, or kBadInput and the
// reason. More's fit, a formula, needs no more.
InputCheck ReadCellRequest(const CellRequest& cell, const CellNames& names, CellRead* read);

// kOk when the table covers the cell of Z, radius (bohr) and T (eV);
// otherwise kOutOfRange and the table's reason.
InputCheck TableRangeCheck(long double z, long double radius, long double temperatureEv);

// Every rule of the input, then the range the method covers: a state
// outside it is kOutOfRange, refused before any work, with the quantity
// that passes a bound and the bound (cell/cell_range.h, or the table's).
InputCheck ReadCellState(const CellRequest& cell, const CellNames& names, CellRead* read);

}  // namespace tfion
