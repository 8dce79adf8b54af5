// The requests' forms of a number, and the public checks of a request:
// each runs the same rules as the call it checks for (cell_rules.h, the
// ion's reading in ion_input.h), so a check and the call never disagree.
#include <tfion/request.h>

#include "api/cell_rules.h"
#include "api/guarded_call.h"
#include "api/ion_input.h"

namespace tfion {
namespace {

// The work of CheckIon, which GuardedCall runs.
InputCheck CheckIonRequest(const IonRequest& ion) {
  SolverInput input;
  std::string reason = ReadIonRequest(ion, &input);
  if (reason.empty()) return {};
  return {Status::kBadInput, std::move(reason)};
}

// The work of CheckCellSize, which GuardedCall runs.
InputCheck CheckCellSizeRules(const CellRequest& cell, const CellNames& names) {
  CellRead read;
  return ReadCellSize(cell, names, &read);
}

// The work of CheckCell, which GuardedCall runs.
InputCheck CheckCellRules(const CellRequest& cell, const CellNames& names) {
  CellRead read;
  return ReadCellState(cell, names, &read);
}

}  // namespace

Number TextNumber(std::string_view text) {
  Number number;
  number.form = Number::Form::kText;
  number.text = std::string(text);
  return number;
}

Number ShortestNumber(double value) noexcept {
  Number number;
  number.form = Number::Form::kDouble;
  number.shortest = value;
  return number;
}

InputCheck CheckIon(const IonRequest& ion) noexcept { return GuardedCall(CheckIonRequest, ion); }

InputCheck CheckCellSize(const CellRequest& cell, const CellNames& names) noexcept {
  return GuardedCall(CheckCellSizeRules, cell, names);
}

InputCheck CheckCell(const CellRequest& cell, const CellNames& names) noexcept {
  return GuardedCall(CheckCellRules, cell, names);
}

}  // namespace tfion
