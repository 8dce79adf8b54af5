// Z and N as the reports echo them: the decimals as typed, in their normal
// form (tfion::NormalDecimal), so that a report names the ion the user asked
// for and not its nearest binary value.
#pragma once

#include <string>

namespace tfion {

struct EchoedIon {
  std::string z;  // Z, the normal form of the decimal typed
  std::string n;  // N, likewise
};

}  // namespace tfion
