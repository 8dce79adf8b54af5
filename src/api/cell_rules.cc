// The order of the checks is the command line's: the numbers of the options
// as they are read, then what goes with what, then Z, then the ranges of the
// state, so every caller refuses a request with the same first reason.
#include "api/cell_rules.h"

#include <cmath>
#include <limits>
#include <string>

#include "api/request_reading.h"
#include "cell/cell_range.h"
#include "cell/cell_units.h"

namespace tfion {
namespace {

InputCheck Refused(std::string reason) {
  if (reason.empty()) return {};
  return {Status::kBadInput, std::move(reason)};
}

std::string SizeRefusal(const CellRequest& cell, const CellNames& names) {
  const std::string density(names.densityOption);
  if (cell.density && cell.radius) {
    return "give the cell's size once: " + density + " or " + std::string(names.radiusOption) +
           ", not both";
  }
  if (!cell.density && !cell.radius) {
    return "missing the cell's size: " + std::string(names.densityUse) + " with " +
           std::string(names.massUse) + ", or " + std::string(names.radiusUse);
  }
  if (cell.density && !cell.molarMass) {
    return density + " needs " + std::string(names.massUse) + ", the molar mass in g/mol";
  }
  return "";
}

// Each number in its range, in the order a reader checks a state.
std::string RangeProblem(const CellRead& read, const CellNames& names) {
  std::string reason = NumberRangeRefusal(names.z, read.z);
  if (!reason.empty()) return reason;
  reason = read.size == CellSize::kDensity ? NumberRangeRefusal(names.density, read.density)
                                           : NumberRangeRefusal(names.radius, read.radius);
  if (reason.empty() && read.massGiven)
    reason = NumberRangeRefusal(names.molarMass, read.molarMass);
  if (reason.empty()) reason = NumberRangeRefusal(names.temperature, read.temperature, true);
  return reason;
}

}  // namespace

InputCheck ReadCellSize(const CellRequest& cell, const CellNames& names, CellRead* read) {
  const struct {
    const std::optional<Number>& number;
    std::string_view name;
    long double* value;
  } fields[] = {{cell.density, names.density, &read->density},
                {cell.molarMass, names.molarMass, &read->molarMass},
                {cell.radius, names.radius, &read->radius},
                {cell.temperature, names.temperature, &read->temperature}};
  for (const auto& field : fields) {
    if (!field.number) continue;
    const std::string reason = ReadNumberValue(*field.number, field.name, field.value);
    if (!reason.empty()) return Refused(reason);
  }
  read->massGiven = cell.molarMass.has_value();
  // A molar mass of 0 is refused as it is read, before the size's rules.
  if (read->massGiven && read->molarMass == 0.0L) {
    return Refused(std::string(names.molarMass) + " must be greater than 0");
  }
  read->size = cell.radius ? CellSize::kRadius : CellSize::kDensity;
  return Refused(SizeRefusal(cell, names));
}

InputCheck ReadCellRequest(const CellRequest& cell, const CellNames& names, CellRead* read) {
  InputCheck check = ReadCellSize(cell, names, read);
  if (check.status != Status::kOk) return check;
  check = Refused(ReadNumberValue(cell.z, names.z, &read->z));
  if (check.status != Status::kOk) return check;
  return Refused(RangeProblem(*read, names));
}

InputCheck ReadCellState(const CellRequest& cell, const CellNames& names, CellRead* read) {
  InputCheck check = ReadCellRequest(cell, names, read);
  if (check.status != Status::kOk) return check;
  const bool byDensity = read->size == CellSize::kDensity;
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double radius =
      byDensity ? CellRadiusFromDensity(read->density, read->molarMass) : read->radius;
  std::string outside =
      CellRangeRefusal({read->z, radius, read->temperature, byDensity ? read->density : nan,
                        read->massGiven ? read->molarMass : nan});
  if (outside.empty()) return check;
  return {Status::kOutOfRange, std::move(outside)};
}

}  // namespace tfion
