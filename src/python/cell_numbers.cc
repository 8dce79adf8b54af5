// The cell's numbers read for the library. A float goes to the library as
// its shortest decimal text, so tfion.cell(13, density=2.7, ...) is the cell
// of `tfion cell 13 --density 2.7`, the density the extended value nearest
// to 2.7, not to the double 2.7.
#include "python/cell_numbers.h"

#include <new>
#include <utility>

namespace tfion::python {
namespace {

InputCheck ReadNumber(const IonNumber& number, const char* name, long double* value) {
  if (number.kind == IonNumber::Kind::kExtended) {
    *value = number.exact;
    return InputCheck{};
  }
  return ReadCellNumber(name, DecimalText(number), value);
}

template <typename Result>
Result Refused(InputCheck check) {
  Result result;
  result.status = check.status;
  result.reason = std::move(check.reason);
  return result;
}

}  // namespace

std::string SizeRefusal(bool density, bool mass, bool radius) {
  if (density && radius) return "give the cell's size once: density or radius, not both";
  if (!density && !radius) return "missing the cell's size: density with mass, or radius";
  if (density && !mass) return "density needs mass, the molar mass in g/mol";
  return "";
}

InputCheck ReadCellNumbers(const CellNumbers& numbers, CellInput* input) noexcept {
  try {
    CellInput read;
    const struct {
      const IonNumber* number;
      const char* name;
      long double* value;
    } fields[] = {{numbers.density, "the density", &read.density},
                  {numbers.mass, "the molar mass", &read.molarMass},
                  {numbers.radius, "the radius", &read.radius},
                  {numbers.temperature, "the temperature", &read.temperature}};
    for (const auto& field : fields) {
      if (field.number == nullptr) continue;
      const InputCheck check = ReadNumber(*field.number, field.name, field.value);
      if (check.status != Status::kOk) return check;
    }
    // The API reads a molar mass of 0 beside a radius as none given; one
    // that is given must be good, as the command says.
    if (numbers.mass != nullptr && read.molarMass == 0.0L) {
      return InputCheck{Status::kBadInput, "the molar mass must be greater than 0"};
    }
    std::string refusal =
        SizeRefusal(numbers.density != nullptr, numbers.mass != nullptr, numbers.radius != nullptr);
    if (!refusal.empty()) return InputCheck{Status::kBadInput, std::move(refusal)};
    const InputCheck z = ReadNumber(*numbers.z, "Z", &read.z);
    if (z.status != Status::kOk) return z;
    read.size = numbers.radius != nullptr ? CellSize::kRadius : CellSize::kDensity;
    *input = read;
    return InputCheck{};
  } catch (const std::bad_alloc&) {
    // The texts of the reading ran out of memory; the library's calls never throw.
    return InputCheck{Status::kOutOfMemory, "out of memory"};
  }
}

CellState SolveCellNumbers(const CellNumbers& numbers) noexcept {
  CellInput input;
  const InputCheck read = ReadCellNumbers(numbers, &input);
  return read.status == Status::kOk ? SolveCell(input) : Refused<CellState>(read);
}

MoreFitResult FitCellNumbers(const CellNumbers& numbers) noexcept {
  CellInput input;
  const InputCheck read = ReadCellNumbers(numbers, &input);
  return read.status == Status::kOk ? MoreFit(input) : Refused<MoreFitResult>(read);
}

}  // namespace tfion::python
