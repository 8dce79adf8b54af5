// Z and N on their way in: the decimal reading and the checks of the
// precise solver itself, with the reasons the command line prints.
#include <cmath>
#include <string>

#include <tfion/ion.h>

#include "api/guarded_call.h"
#include "api/ion_input.h"
#include "api/request_reading.h"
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

// The work of ReadIon, which GuardedCall runs.
InputCheck ReadIonNumbers(const IonRequest& request, IonInput* ion) {
  SolverInput read;
  InputCheck check = Refused(ReadIonRequest(request, &read));
  if (check.status == Status::kOk) {
    ion->z = read.z;
    ion->n = read.n;
    ion->q = read.q;
    ion->oneMinusQ = read.oneMinusQ;
  }
  return check;
}

// The work of ReadIonInput, which GuardedCall runs.
InputCheck ReadIonTexts(std::string_view zText, std::string_view nText, IonInput* ion) {
  IonRequest request;
  request.z = TextNumber(zText);
  request.n = TextNumber(nText);
  return ReadIonNumbers(request, ion);
}

}  // namespace

SolverInput InternalInput(const IonInput& ion) {
  // q and 1 - q both left NaN: formed from z and n; one of them given: both
  // are checked as given (a NaN among them is refused there).
  if (std::isnan(ion.q) && std::isnan(ion.oneMinusQ)) return BinaryIonInput(ion.z, ion.n);
  return SolverInput{ion.z, ion.n, ion.q, ion.oneMinusQ};
}

std::string ReadIonRequest(const IonRequest& ion, SolverInput* input) {
  const Number* numbers[2] = {&ion.z, &ion.n};
  Decimal typed[2];
  for (std::size_t k = 0; k < 2; ++k) {
    std::string reason = ReadNumberDecimal(*numbers[k], k == 0 ? "Z" : "N", &typed[k]);
    if (!reason.empty()) return reason;
  }
  DecimalIon read;
  std::string reason = ReadDecimalIon(typed[0], typed[1], &read);
  if (reason.empty()) *input = read.input;
  return reason;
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

InputCheck ReadIon(const IonRequest& request, IonInput* ion) noexcept {
  return GuardedCall(ReadIonNumbers, request, ion);
}

}  // namespace tfion
