// Z and N on their way in: the decimal reading and the checks of the
// precise solver itself, with the reasons the command line prints.
#include <string>

#include <tfion/ion.h>

#include "api/guarded_call.h"
#include "precise/decimal_number.h"
#include "precise/solve_ion.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

InputCheck Refused(std::string reason) {
  if (reason.empty()) return {};
  return {Status::kBadInput, std::move(reason)};
}

}  // namespace

InputCheck CheckIon(const IonInput& ion) noexcept {
  return GuardedCall<InputCheck>([&] { return Refused(CheckIonInput(ion.z, ion.n)); });
}

InputCheck ReadDecimal(std::string_view text, long double* value) noexcept {
  return GuardedCall<InputCheck>([&] {
    long double read = 0.0L;
    if (!ParseDecimal(std::string(text), &read)) {
      return Refused("not a decimal number: " + QuoteInput(text));
    }
    *value = read;
    return InputCheck{};
  });
}

InputCheck ReadIonInput(std::string_view zText, std::string_view nText, IonInput* ion) noexcept {
  return GuardedCall<InputCheck>([&] {
    const std::string_view texts[2] = {zText, nText};
    long double values[2] = {0.0L, 0.0L};
    for (std::size_t k = 0; k < 2; ++k) {
      if (!ParseDecimal(std::string(texts[k]), &values[k])) {
        return Refused(std::string(k == 0 ? "Z" : "N") + " is not a number: " +
                       QuoteInput(texts[k]));
      }
    }
    InputCheck check = Refused(CheckIonInput(values[0], values[1]));
    if (check.status == Status::kOk) *ion = {values[0], values[1]};
    return check;
  });
}

}  // namespace tfion
