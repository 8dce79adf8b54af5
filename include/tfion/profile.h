// The solution of a solved ion as a function of the reduced radius x
// (r = b x, b the ion's length scale): the screening function phi(x), its
// derivative, the electron density and the electrons inside a sphere. Each
// value comes from the solver's own Taylor steps and series, to the solver's
// accuracy, not from a table. Long double throughout (x87 extended); a
// profile never changes once made, so many threads may evaluate one at once.
#pragma once

#include <cstddef>
#include <memory>

#include <tfion/export.h>
#include <tfion/status.h>

namespace tfion {

struct ProfileData;     // the solution's steps and series, inside the library
struct ProfileFactory;  // the library's maker of profiles, inside it

// What a profile can give at x, one at a time over an array.
enum class ProfileField : int {
  kPhi,              // phi(x), the screening function: 1 at the nucleus, 0 at x0
  kSlope,            // phi'(x), per unit of x
  kDensity,          // rho = Z / (4 pi b^3) (phi / x)^(3/2), electrons per bohr^3
  kRadialDensity,    // 4 pi r^2 rho, electrons per bohr
  kElectronsInside,  // electrons inside the sphere of radius r = b x
};

// Every field at one point. Beyond x0 an ion has no electrons: phi, phi' and
// both densities are 0 there and the electrons inside stay at their value at
// x0, which is N to the solver's accuracy. The density is infinite at x = 0.
struct ProfilePoint {
  Status status = Status::kBadInput;
  const char* reason = "";  // a fixed text: why, when not kOk
  long double phi = 0.0L;
  long double slope = 0.0L;            // phi'(x)
  long double density = 0.0L;          // rho, electrons per bohr^3
  long double radialDensity = 0.0L;    // 4 pi r^2 rho, electrons per bohr
  long double electronsInside = 0.0L;  // within r = b x
};

// How an evaluation over an array went: kOk, or the status and reason of the
// first bad point and its index. Bad points give NaN; the others are filled.
struct ArrayOutcome {
  Status status = Status::kOk;
  const char* reason = "";  // a fixed text
  std::size_t index = 0;    // the first bad point, when not kOk
};

// A handle on a solved ion's solution; copies are cheap and share it. A
// default-constructed profile has no ion: it gives kBadInput everywhere. So
// does an x that is negative or NaN; x may be +infinity.
class TFION_API Profile {
 public:
  Profile() noexcept = default;

  bool Solved() const noexcept;     // false for a default-constructed profile
  bool Neutral() const noexcept;    // N = Z: no boundary
  long double X0() const noexcept;  // the boundary radius: infinite when neutral, NaN unsolved

  // Every field at x.
  ProfilePoint At(long double x) const noexcept;

  // One field at x; NaN when At(x) is not kOk.
  long double Phi(long double x) const noexcept;
  long double Slope(long double x) const noexcept;  // phi'(x)
  long double Density(long double x) const noexcept;
  long double RadialDensity(long double x) const noexcept;
  long double ElectronsInside(long double x) const noexcept;

  // out[i] = field at x[i] for i < count, the same values as one at a time
  // (rounded to double in the double form); out may not overlap x.
  ArrayOutcome Evaluate(ProfileField field, const long double* x, long double* out,
                        std::size_t count) const noexcept;
  ArrayOutcome Evaluate(ProfileField field, const double* x, double* out,
                        std::size_t count) const noexcept;

 private:
  // Made by Solve alone, through the library's factory.
  friend struct ProfileFactory;
  explicit Profile(std::shared_ptr<const ProfileData> data) noexcept;

  std::shared_ptr<const ProfileData> data_;
};

}  // namespace tfion
