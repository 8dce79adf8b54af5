// One line of a batch of ions: "Z N", the two numbers separated by blanks or
// by a comma, `#` starting a comment. Blank and comment-only lines carry no
// ion. The numbers and the checks of the ion are those of `tfion solve Z N`.
// A bad line gets a reason meant for a person, shown with its line number.
#pragma once

#include <string>
#include <string_view>

#include <tfion/ion.h>

#include "writers/echoed_ion.h"

namespace tfion {

struct BatchLine {
  enum class Kind { kEmpty, kIon, kBad };
  Kind kind = Kind::kEmpty;
  IonInput ion;        // Z and N as typed, 0 < N <= Z, read by ReadIonInput (when kIon)
  EchoedIon echo;      // Z and N in their normal form (when kIon)
  std::string reason;  // why the line is refused (when kBad)
};

// Reads one line (without its line feed; a trailing CR is taken as a blank).
BatchLine ParseBatchLine(std::string_view line);

}  // namespace tfion
