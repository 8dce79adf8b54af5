// What a public Profile handle holds: the solver's profile of one solved
// ion and the scales that turn phi into densities. Made once by Solve and
// never changed after, so the handles that share it may be read at once.
#pragma once

#include <memory>
#include <utility>

#include <tfion/profile.h>

#include "precise/ion_profile.h"

namespace tfion {

struct ProfileData {
  IonProfile profile;
  long double densityScale = 0.0L;  // Z / (4 pi b^3): rho = scale (phi / x)^(3/2)
  long double radialScale = 0.0L;   // Z / b: 4 pi r^2 rho = scale x^(1/2) phi^(3/2)
};

// The one maker of Profile handles, whose constructor is private to it.
struct ProfileFactory {
  static Profile Make(std::shared_ptr<const ProfileData> data) noexcept {
    return Profile(std::move(data));
  }
};

// The handle on a solved ion's profile, with nuclear charge z and length
// scale b.
Profile MakeProfile(IonProfile profile, long double z, long double b);

}  // namespace tfion
