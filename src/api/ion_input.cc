// Z and N on their way in: the decimal reading and the checks of the
// precise solver itself, with the reasons the command line prints.
#include <cmath>
#include <string>

#include <tfion/ion.h>

#include "api/guarded_call.h"
#include "api/ion_input.h"
#include "precise/decimal_ion.h"
#include "precise/decimal_number.h"
#include "precise/solve_ion.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

InputCheck Refused(std::string reason) {
  if (reason.empty()) return {};
  return {Status::kBadInput, std::move(reason)};
}

// The work of CheckIon, which GuardedCall runs.
InputCheck CheckIonRules(const IonInput& ion) { return Refused(CheckIonInput(InternalInput(ion))); }

// The work of ReadDecimal, which GuardedCall runs.
InputCheck ReadDecimalText(std::string_view text, long double* value) {
  long double read = 0.0L;
  if (!ParseDecimal(std::string(text), &read)) {
    return Refused("not a decimal number: " + QuoteInput(text));
  }
  *value = read;
  return InputCheck{};
}

// The work of NormalDecimal, which GuardedCall runs.
InputCheck NormalDecimalText(std::string_view text, std::string* normal) {
  Decimal read;
  if (!ParseDecimal(text, &read)) return Refused("not a decimal number: " + QuoteInput(text));
  *normal = NormalText(read);
  return InputCheck{};
}

// The work of ReadIonInput, which GuardedCall runs.
InputCheck ReadIonTexts(std::string_view zText, std::string_view nText, IonInput* ion) {
  const std::string_view texts[2] = {zText, nText};
  Decimal typed[2];
  for (std::size_t k = 0; k < 2; ++k) {
    const char* name = k == 0 ? "Z" : "N";
    const std::string_view trimmed = TrimBlanks(texts[k]);
    if (!ParseDecimal(trimmed, &typed[k])) {
      return Refused(std::string(name) + " is not a number: " + QuoteInput(texts[k]));
    }
    // A positive number below the extended range is no 0: its own reason.
    InputCheck tiny = Refused(UnderflowReason(name, std::string(trimmed)));
    if (tiny.status != Status::kOk) return tiny;
  }
  DecimalIon read;
  InputCheck check = Refused(ReadDecimalIon(typed[0], typed[1], &read));
  if (check.status == Status::kOk) {
    ion->z = read.input.z;
    ion->n = read.input.n;
    ion->q = read.input.q;
    ion->oneMinusQ = read.input.oneMinusQ;
  }
  return check;
}

}  // namespace

SolverInput InternalInput(const IonInput& ion) {
  // q and 1 - q both left NaN: formed from z and n; one of them given: both
  // are checked as given (a NaN among them is refused there).
  if (std::isnan(ion.q) && std::isnan(ion.oneMinusQ)) return BinaryIonInput(ion.z, ion.n);
  return SolverInput{ion.z, ion.n, ion.q, ion.oneMinusQ};
}

InputCheck CheckIon(const IonInput& ion) noexcept { return GuardedCall(CheckIonRules, ion); }

InputCheck ReadDecimal(std::string_view text, long double* value) noexcept {
  return GuardedCall(ReadDecimalText, text, value);
}

InputCheck NormalDecimal(std::string_view text, std::string* normal) noexcept {
  return GuardedCall(NormalDecimalText, text, normal);
}

InputCheck ReadIonInput(std::string_view zText, std::string_view nText, IonInput* ion) noexcept {
  return GuardedCall(ReadIonTexts, zText, nText, ion);
}

}  // namespace tfion
