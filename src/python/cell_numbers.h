// A cell's numbers from Python, mapped onto the library's request, which
// reads them as `tfion cell` reads its arguments: texts, ints and floats (as
// their shortest decimals) exactly, long doubles as they are. The arguments
// tfion.cell takes by keyword stand for the command's options, and the
// library's reasons about them name the keywords (its default names).
#pragma once

#include <optional>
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
  bool corrections = false;  // also the quantum and exchange correction
};

// The library's rule of what goes with what, for the keywords given
// before any of their numbers is read: kOk, or kBadInput and the reason
// ("density needs mass, the molar mass in g/mol").
InputCheck CheckSizeGiven(bool density, bool mass, bool radius) noexcept;

// The library's request for the numbers: each one given is that field.
CellRequest RequestOf(const CellNumbers& numbers);

// The cell solved, as SolveCell gives it, or the reason the numbers are refused.
CellState SolveCellNumbers(const CellNumbers& numbers) noexcept;

// More's fit for the numbers, as MoreFit gives it, or the reason they are refused.
MoreFitResult FitCellNumbers(const CellNumbers& numbers) noexcept;

}  // namespace tfion::python
