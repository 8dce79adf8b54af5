// Evaluation through the handle: the values are the solver's profile's own
// (IonProfile), and the densities are formed from phi exactly as the radial
// table forms them, so a table made through the API keeps its bytes.
#include <tfion/profile.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "api/profile_data.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Why x cannot be evaluated on this profile, or null.
const char* Refusal(const ProfileData* data, long double x) {
  if (data == nullptr) return "the profile holds no solved ion";
  if (std::isnan(x)) return "x is not a number";
  if (x < 0.0L) return "x must not be negative";
  return nullptr;
}

long double DensityFrom(const ProfileData& data, long double x, long double phi) {
  if (x == 0.0L) return HUGE_VALL;
  if (!(phi > 0.0L)) return 0.0L;
  return data.densityScale * phi * std::sqrt(phi / x) / x;
}

long double RadialDensityFrom(const ProfileData& data, long double x, long double phi) {
  if (!(phi > 0.0L)) return 0.0L;
  return data.radialScale * std::sqrt(x) * phi * std::sqrt(phi);
}

// One field at a good x.
long double FieldAt(const ProfileData& data, ProfileField field, long double x) {
  const IonProfile& profile = data.profile;
  switch (field) {
    case ProfileField::kPhi:
      return profile.Phi(x);
    case ProfileField::kSlope:
      return profile.Slope(x);
    case ProfileField::kDensity:
      return DensityFrom(data, x, profile.Phi(x));
    case ProfileField::kRadialDensity:
      return RadialDensityFrom(data, x, profile.Phi(x));
    case ProfileField::kElectronsInside:
      return profile.ElectronsInside(x);
  }
  return kNaN;
}

template <typename Number>
ArrayOutcome EvaluateArray(const ProfileData* data, ProfileField field, const Number* x,
                           Number* out, std::size_t count) {
  ArrayOutcome outcome;
  for (std::size_t i = 0; i < count; ++i) {
    const long double at = static_cast<long double>(x[i]);
    const char* why = Refusal(data, at);
    if (why != nullptr) {
      out[i] = static_cast<Number>(kNaN);
      if (outcome.status == Status::kOk) outcome = {Status::kBadInput, why, i};
      continue;
    }
    out[i] = static_cast<Number>(FieldAt(*data, field, at));
  }
  return outcome;
}

}  // namespace

Profile MakeProfile(IonProfile profile, long double z, long double b) {
  auto data = std::make_shared<ProfileData>();
  data->profile = std::move(profile);
  const long double pi = std::numbers::pi_v<long double>;
  data->densityScale = z / (4 * pi * b * b * b);
  data->radialScale = z / b;
  return ProfileFactory::Make(std::move(data));
}

Profile::Profile(std::shared_ptr<const ProfileData> data) noexcept : data_(std::move(data)) {}

bool Profile::Solved() const noexcept { return data_ != nullptr; }

bool Profile::Neutral() const noexcept { return data_ != nullptr && data_->profile.Neutral(); }

long double Profile::X0() const noexcept { return data_ ? data_->profile.X0() : kNaN; }

ProfilePoint Profile::At(long double x) const noexcept {
  ProfilePoint point;
  if (const char* why = Refusal(data_.get(), x)) {
    point.reason = why;
    point.phi = point.slope = point.density = point.radialDensity = kNaN;
    point.electronsInside = kNaN;
    return point;
  }
  const IonProfile& profile = data_->profile;
  point.status = Status::kOk;
  point.phi = profile.Phi(x);
  point.slope = profile.Slope(x);
  point.density = DensityFrom(*data_, x, point.phi);
  point.radialDensity = RadialDensityFrom(*data_, x, point.phi);
  point.electronsInside = profile.ElectronsInside(x);
  return point;
}

long double Profile::Phi(long double x) const noexcept {
  return Refusal(data_.get(), x) ? kNaN : FieldAt(*data_, ProfileField::kPhi, x);
}

long double Profile::Slope(long double x) const noexcept {
  return Refusal(data_.get(), x) ? kNaN : FieldAt(*data_, ProfileField::kSlope, x);
}

long double Profile::Density(long double x) const noexcept {
  return Refusal(data_.get(), x) ? kNaN : FieldAt(*data_, ProfileField::kDensity, x);
}

long double Profile::RadialDensity(long double x) const noexcept {
  return Refusal(data_.get(), x) ? kNaN : FieldAt(*data_, ProfileField::kRadialDensity, x);
}

long double Profile::ElectronsInside(long double x) const noexcept {
  return Refusal(data_.get(), x) ? kNaN : FieldAt(*data_, ProfileField::kElectronsInside, x);
}

ArrayOutcome Profile::Evaluate(ProfileField field, const long double* x, long double* out,
                               std::size_t count) const noexcept {
  return EvaluateArray(data_.get(), field, x, out, count);
}

ArrayOutcome Profile::Evaluate(ProfileField field, const double* x, double* out,
                               std::size_t count) const noexcept {
  return EvaluateArray(data_.get(), field, x, out, count);
}

}  // namespace tfion
