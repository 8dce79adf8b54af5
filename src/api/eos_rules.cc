// The order of the checks is a reader's: what the material is, then the
// state's numbers, then the material's own numbers, so every caller refuses
// a request with the same first reason.
#include "api/eos_rules.h"

#include <cmath>
#include <limits>
#include <string>

#include "api/request_reading.h"
#include "cell/cell_range.h"
#include "cell/cell_units.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

InputCheck Refused(std::string reason) {
  if (reason.empty()) return {};
  return {Status::kBadInput, std::move(reason)};
}

// A number read and in its range, "" when it is.
std::string NumberRefusal(const Number& number, std::string_view name, bool zeroAllowed,
                          long double* value) {
  std::string reason = ReadNumberValue(number, name, value);
  if (reason.empty()) reason = NumberRangeRefusal(name, *value, zeroAllowed);
  if (*value == 0.0L) *value = 0.0L;  // -0 is the zero, which has no sign
  return reason;
}

std::string OptionalRefusal(const std::optional<Number>& number, std::string_view name,
                            long double* value) {
  *value = kNaN;
  if (!number) return "";
  return NumberRefusal(*number, name, false, value);
}

std::string MissingReference(const MaterialRead& read, const EosNames& names) {
  if (!read.choice.bonding) return "";
  const Material& material = read.material;
  const bool noDensity =
      std::isnan(read.choice.referenceDensity) && std::isnan(material.referenceDensity);
  const bool noModulus = std::isnan(read.choice.bulkModulus) && std::isnan(material.bulkModulus);
  if (!noDensity && !noModulus) return "";
  const std::string what = noDensity && noModulus ? std::string(names.referenceDensity) + " and " +
                                                        std::string(names.bulkModulus)
                           : noDensity ? std::string(names.referenceDensity)
                                       : std::string(names.bulkModulus);
  return "the bonding correction needs " + what + " of " + QuoteInput(material.name) +
         ", which has none built in: give " + (noDensity && noModulus ? "them" : "it") +
         ", or leave the correction out";
}

}  // namespace

InputCheck ReadMaterialRequest(const MaterialRequest& request, const EosNames& names,
                               MaterialRead* read) {
  read->material = ReadMaterial(request.name);
  if (read->material.status != SolveStatus::kSolved) {
    return Refused(read->material.reason.empty() ? std::string(names.material) + " is not known"
                                                 : read->material.reason);
  }
  read->choice.bonding = request.bonding;
  read->maxwell = request.maxwell;
  std::string reason = OptionalRefusal(request.referenceDensity, names.referenceDensity,
                                       &read->choice.referenceDensity);
  if (reason.empty()) {
    reason = OptionalRefusal(request.bulkModulus, names.bulkModulus, &read->choice.bulkModulus);
  }
  if (reason.empty()) reason = MissingReference(*read, names);
  return Refused(reason);
}

InputCheck ReadEosRequest(const EosRequest& request, const EosNames& names, EosRead* read) {
  InputCheck check = ReadMaterialRequest(request.material, names, &read->material);
  if (check.status != Status::kOk) return check;
  check = Refused(NumberRefusal(request.density, names.density, false, &read->density));
  if (check.status != Status::kOk) return check;
  check =
      Refused(NumberRefusal(request.temperature, names.temperature, true, &read->temperatureEv));
  if (check.status != Status::kOk) return check;
  for (const Species& species : read->material.material.species) {
    const long double radius = CellRadiusFromDensity(read->density, species.molarMass);
    std::string outside = CellRangeRefusal(
        {species.z, radius, read->temperatureEv, read->density, species.molarMass});
    if (!outside.empty()) return {Status::kOutOfRange, std::move(outside)};
  }
  return check;
}

}  // namespace tfion
