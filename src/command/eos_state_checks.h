// The library's rules on the states a command line of `tfion eos` asks for,
// applied before any work: the material read, each number in its range.
#pragma once

#include <string>

#include "command/eos_arguments.h"

namespace tfion {

// "" when the library takes every state of the request (the material and
// the two ends of the lists, which bound every value between them), or the
// library's reason for the first it refuses, in the command's names. Modes
// other than the states check their own requests.
std::string CheckEosStates(const EosArguments& request);

}  // namespace tfion
