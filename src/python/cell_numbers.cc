// The cell's numbers mapped onto the library's request: each keyword given
// becomes that field of a CellRequest, in the number's own form (a float as
// its shortest decimal, so tfion.cell(13, density=2.7, ...) is the cell of
// `tfion cell 13 --density 2.7`), and the library reads and checks them,
// its reasons naming the keywords by its own default names.
#include "python/cell_numbers.h"

namespace tfion::python {
namespace {

std::optional<Number> Field(const IonNumber* number) {
  if (number == nullptr) return std::nullopt;
  return LibraryNumber(*number);
}

}  // namespace

InputCheck CheckSizeGiven(bool density, bool mass, bool radius) noexcept {
  // Each keyword given stands in as the number 1, which reads and passes
  // the size's own checks, so the reason is the rule's alone.
  CellRequest given;
  if (density) given.density = 1.0L;
  if (mass) given.molarMass = 1.0L;
  if (radius) given.radius = 1.0L;
  return CheckCellSize(given);
}

CellRequest RequestOf(const CellNumbers& numbers) {
  CellRequest request;
  request.z = LibraryNumber(*numbers.z);
  request.density = Field(numbers.density);
  request.molarMass = Field(numbers.mass);
  request.radius = Field(numbers.radius);
  request.temperature = Field(numbers.temperature);
  request.corrections = numbers.corrections;
  return request;
}

CellState SolveCellNumbers(const CellNumbers& numbers) noexcept {
  try {
    return SolveCell(RequestOf(numbers));
  } catch (const std::bad_alloc&) {
    // The request's texts ran out of memory; the library's calls never throw.
    CellState state;
    state.status = Status::kOutOfMemory;
    state.reason = "out of memory";
    return state;
  }
}

MoreFitResult FitCellNumbers(const CellNumbers& numbers) noexcept {
  try {
    return MoreFit(RequestOf(numbers));
  } catch (const std::bad_alloc&) {
    MoreFitResult fit;
    fit.status = Status::kOutOfMemory;
    fit.reason = "out of memory";
    return fit;
  }
}

}  // namespace tfion::python
