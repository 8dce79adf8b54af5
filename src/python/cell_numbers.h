// A cell's numbers from Python, read as `tfion cell` reads its arguments:
// texts, ints and floats (as their shortest decimals) through the library's
// exact decimal reader, long doubles as they are, refused with the command's
// words. The arguments tfion.cell takes by keyword stand for the command's
// options, and its reasons about them name the keywords.
#pragma once

#include <string>

#include <tfion/cell.h>

#include "python/numbers.h"

namespace tfion::python {

// The numbers of one cell as given; nullptr for one not given (T then is 0).
struct CellNumbers {
  const IonNumber* z = nullptr;  // always given
  const IonNumber* density = nullptr;
  const IonNumber* mass = nullptr;
  const IonNumber* radius = nullptr;
  const IonNumber* temperature = nullptr;
};

// "" when the numbers given fix the cell's size (density with mass, or
// radius, with or without mass); otherwise the command's reason, its
// options named as the keywords ("density needs mass, the molar mass in g/mol").
std::string SizeRefusal(bool density, bool mass, bool radius);

// The input the numbers make, read in the command's order (the size and T,
// then their combination, then Z): kOk, or kBadInput and the reason. The
// values' ranges are left to SolveCell and MoreFit, which check them.
// Never throws; needs no GIL.
InputCheck ReadCellNumbers(const CellNumbers& numbers, CellInput* input) noexcept;

// The cell solved, as SolveCell gives it, or the reason the numbers are refused.
CellState SolveCellNumbers(const CellNumbers& numbers) noexcept;

// More's fit for the numbers, as MoreFit gives it, or the reason they are refused.
MoreFitResult FitCellNumbers(const CellNumbers& numbers) noexcept;

}  // namespace tfion::python
