// The ion from C: tfion_solve and its twins call Solve and copy its
// quantities into the C structs; the profile handle owns a copy of the C++
// Profile, which shares the one immutable solution, so a handle may be
// evaluated from many threads and destroyed independently of the others.
#include <tfion/c.h>
#include <tfion/ion.h>
#include <tfion/profile.h>

#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "capi/c_call.h"
#include "capi/c_fields.h"

struct tfion_profile {
  tfion::Profile profile;
};

namespace tfion {
namespace {

// The solved ion's quantities and profile handed out as the caller asked.
template <typename CIon>
int HandOut(IonResult&& result, CIon* ion, tfion_profile** profile, char* reason,
            std::size_t size) {
  if (profile != nullptr) *profile = nullptr;
  if (result.status != Status::kOk) return Finish(result.status, result.reason, reason, size);
  if (profile != nullptr) {
    *profile = new tfion_profile{std::move(result.profile)};
  }
  if (ion != nullptr) CopyIon(result.quantities, ion);
  return Finish(Status::kOk, "", reason, size);
}

// The same with the corrections of the energy, and no profile.
template <typename CIon, typename CCorrections>
int HandOutCorrected(IonResult&& result, CIon* ion, CCorrections* corrections, char* reason,
                     std::size_t size) {
  if (result.status != Status::kOk) return Finish(result.status, result.reason, reason, size);
  if (ion != nullptr) CopyIon(result.quantities, ion);
  if (corrections != nullptr) CopyCorrections(result.quantities.corrections, corrections);
  return Finish(Status::kOk, "", reason, size);
}

SolverSettings CorrectedSettings() {
  SolverSettings settings;
  settings.corrections = true;
  return settings;
}

template <typename CIon>
int SolveInC(long double z, long double n, CIon* ion, tfion_profile** profile, char* reason,
             std::size_t size) noexcept {
  return CCall(reason, size, [&] { return HandOut(Solve(z, n), ion, profile, reason, size); });
}

template <typename CIon, typename CCorrections>
int SolveCorrectedInC(long double z, long double n, CIon* ion, CCorrections* corrections,
                      char* reason, std::size_t size) noexcept {
  return CCall(reason, size, [&] {
    return HandOutCorrected(Solve(z, n, CorrectedSettings()), ion, corrections, reason, size);
  });
}

// Z and N read from their texts into `input`, or the refusal's status.
int ReadTexts(const char* z, const char* n, IonInput* input, char* reason, std::size_t size) {
  if (z == nullptr || n == nullptr) {
    return Finish(Status::kBadInput, z == nullptr ? "Z is a null pointer" : "N is a null pointer",
                  reason, size);
  }
  const InputCheck read = ReadIonInput(z, n, input);
  if (read.status != Status::kOk) return Finish(read.status, read.reason, reason, size);
  return TFION_OK;
}

template <typename CIon>
int SolveTextInC(const char* z, const char* n, CIon* ion, tfion_profile** profile, char* reason,
                 std::size_t size) noexcept {
  return CCall(reason, size, [&] {
    if (profile != nullptr) *profile = nullptr;
    IonInput input;
    const int read = ReadTexts(z, n, &input, reason, size);
    if (read != TFION_OK) return read;
    return HandOut(Solve(input), ion, profile, reason, size);
  });
}

template <typename CIon, typename CCorrections>
int SolveCorrectedTextInC(const char* z, const char* n, CIon* ion, CCorrections* corrections,
                          char* reason, std::size_t size) noexcept {
  return CCall(reason, size, [&] {
    IonInput input;
    const int read = ReadTexts(z, n, &input, reason, size);
    if (read != TFION_OK) return read;
    return HandOutCorrected(Solve(input, CorrectedSettings()), ion, corrections, reason, size);
  });
}

const char* ProfileRefusal(const tfion_profile* profile) {
  return profile == nullptr ? "the profile is a null pointer" : nullptr;
}

template <typename Number, typename CPoint>
int PointInC(const tfion_profile* profile, Number x, CPoint* point, char* reason,
             std::size_t size) noexcept {
  if (const char* why = ProfileRefusal(profile)) {
    return Finish(Status::kBadInput, why, reason, size);
  }
  const ProfilePoint at = profile->profile.At(static_cast<long double>(x));
  if (at.status == Status::kOk && point != nullptr) CopyPoint(at, point);
  return Finish(at.status, at.reason, reason, size);
}

constexpr int kFieldCount = 5;
constexpr ProfileField kFields[kFieldCount] = {ProfileField::kPhi, ProfileField::kSlope,
                                               ProfileField::kDensity, ProfileField::kRadialDensity,
                                               ProfileField::kElectronsInside};
static_assert(TFION_PHI == 0 && TFION_SLOPE == 1 && TFION_DENSITY == 2 &&
              TFION_RADIAL_DENSITY == 3 && TFION_ELECTRONS_INSIDE == 4);

template <typename Number>
int EvaluateInC(const tfion_profile* profile, int field, const Number* x, Number* out,
                std::size_t count, std::size_t* firstBad, char* reason, std::size_t size) noexcept {
  const char* why = ProfileRefusal(profile);
  if (why == nullptr && (field < 0 || field >= kFieldCount)) {
    why = "the field must be one of TFION_PHI to TFION_ELECTRONS_INSIDE";
  }
  if (why == nullptr && count > 0 && (x == nullptr || out == nullptr)) {
    why = "the arrays must not be null pointers";
  }
  if (why != nullptr) return Finish(Status::kBadInput, why, reason, size);
  const ArrayOutcome outcome = profile->profile.Evaluate(kFields[field], x, out, count);
  if (outcome.status != Status::kOk && firstBad != nullptr) *firstBad = outcome.index;
  return Finish(outcome.status, outcome.reason, reason, size);
}

template <typename Number>
int X0InC(const tfion_profile* profile, Number* x0, char* reason, std::size_t size) noexcept {
  if (const char* why = ProfileRefusal(profile)) {
    return Finish(Status::kBadInput, why, reason, size);
  }
  if (x0 != nullptr) *x0 = static_cast<Number>(profile->profile.X0());
  return Finish(Status::kOk, "", reason, size);
}

}  // namespace
}  // namespace tfion

extern "C" {

int tfion_solve(double z, double n, tfion_ion* ion, tfion_profile** profile, char* reason,
                size_t reason_size) noexcept {
  return tfion::SolveInC(tfion::Wide(z), tfion::Wide(n), ion, profile, reason, reason_size);
}

int tfion_solve_l(long double z, long double n, tfion_ion_l* ion, tfion_profile** profile,
                  char* reason, size_t reason_size) noexcept {
  return tfion::SolveInC(z, n, ion, profile, reason, reason_size);
}

int tfion_solve_text(const char* z, const char* n, tfion_ion* ion, tfion_profile** profile,
                     char* reason, size_t reason_size) noexcept {
  return tfion::SolveTextInC(z, n, ion, profile, reason, reason_size);
}

int tfion_solve_text_l(const char* z, const char* n, tfion_ion_l* ion, tfion_profile** profile,
                       char* reason, size_t reason_size) noexcept {
  return tfion::SolveTextInC(z, n, ion, profile, reason, reason_size);
}

int tfion_solve_corrected(double z, double n, tfion_ion* ion, tfion_corrections* corrections,
                          char* reason, size_t reason_size) noexcept {
  return tfion::SolveCorrectedInC(tfion::Wide(z), tfion::Wide(n), ion, corrections, reason,
                                  reason_size);
}

int tfion_solve_corrected_l(long double z, long double n, tfion_ion_l* ion,
                            tfion_corrections_l* corrections, char* reason,
                            size_t reason_size) noexcept {
  return tfion::SolveCorrectedInC(z, n, ion, corrections, reason, reason_size);
}

int tfion_solve_corrected_text(const char* z, const char* n, tfion_ion* ion,
                               tfion_corrections* corrections, char* reason,
                               size_t reason_size) noexcept {
  return tfion::SolveCorrectedTextInC(z, n, ion, corrections, reason, reason_size);
}

int tfion_solve_corrected_text_l(const char* z, const char* n, tfion_ion_l* ion,
                                 tfion_corrections_l* corrections, char* reason,
                                 size_t reason_size) noexcept {
  return tfion::SolveCorrectedTextInC(z, n, ion, corrections, reason, reason_size);
}

void tfion_profile_destroy(tfion_profile* profile) noexcept { delete profile; }

int tfion_profile_x0(const tfion_profile* profile, double* x0, char* reason,
                     size_t reason_size) noexcept {
  return tfion::X0InC(profile, x0, reason, reason_size);
}

int tfion_profile_x0_l(const tfion_profile* profile, long double* x0, char* reason,
                       size_t reason_size) noexcept {
  return tfion::X0InC(profile, x0, reason, reason_size);
}

int tfion_profile_at(const tfion_profile* profile, double x, tfion_point* point, char* reason,
                     size_t reason_size) noexcept {
  return tfion::PointInC(profile, tfion::Wide(x), point, reason, reason_size);
}

int tfion_profile_at_l(const tfion_profile* profile, long double x, tfion_point_l* point,
                       char* reason, size_t reason_size) noexcept {
  return tfion::PointInC(profile, x, point, reason, reason_size);
}

int tfion_profile_evaluate(const tfion_profile* profile, int field, const double* x, double* out,
                           size_t count, size_t* first_bad, char* reason,
                           size_t reason_size) noexcept {
  return tfion::EvaluateInC(profile, field, x, out, count, first_bad, reason, reason_size);
}

int tfion_profile_evaluate_l(const tfion_profile* profile, int field, const long double* x,
                             long double* out, size_t count, size_t* first_bad, char* reason,
                             size_t reason_size) noexcept {
  return tfion::EvaluateInC(profile, field, x, out, count, first_bad, reason, reason_size);
}

}  // extern "C"
