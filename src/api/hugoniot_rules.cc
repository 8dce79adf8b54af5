// The checks in a reader's order: what the material is, then the start,
// then the end, so every caller refuses a request with the same first
// reason. The room temperature of the default start is 293 K.
#include "api/hugoniot_rules.h"

#include <limits>
#include <string>

#include "api/request_reading.h"
#include "eos/eos_units.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kRoomKelvin = 293.0L;
constexpr long double kDefaultPressureMax = 1e5L;  // GPa

// An optional number read and above 0, `fallback` when not given; "" when good.
std::string PositiveRefusal(const std::optional<Number>& number, std::string_view name,
                            long double fallback, long double* value) {
  *value = fallback;
  if (!number) return "";
  std::string reason = ReadNumberValue(*number, name, value);
  if (reason.empty()) reason = NumberRangeRefusal(name, *value);
  return reason;
}

}  // namespace

InputCheck ReadHugoniotRequest(const HugoniotRequest& request, const HugoniotNames& names,
                               HugoniotRead* read) {
  InputCheck check = ReadMaterialRequest(request.material, names.eos, &read->material);
  if (check.status != Status::kOk) return check;
  std::string reason =
      PositiveRefusal(request.initialDensity, names.initialDensity, kNaN, &read->initialDensity);
  if (reason.empty()) {
    reason = PositiveRefusal(request.initialTemperature, names.initialTemperature,
                             kRoomKelvin / KelvinPerEv(), &read->initialTemperatureEv);
  }
  if (reason.empty()) {
    reason = PositiveRefusal(request.pressureMax, names.pressureMax, kDefaultPressureMax,
                             &read->pressureMax);
  }
  if (reason.empty()) {
    reason = PositiveRefusal(request.pressureMin, names.pressureMin, kNaN, &read->pressureMin);
  }
  if (reason.empty() && read->pressureMin >= read->pressureMax) {
    reason = std::string(names.pressureMin) + " must be below " + std::string(names.pressureMax);
  }
  if (reason.empty() && request.points < 1) {
    reason = std::string(names.points) + " must be at least 1";
  }
  read->points = request.points;
  if (!reason.empty()) return {Status::kBadInput, reason};
  return check;
}

}  // namespace tfion
