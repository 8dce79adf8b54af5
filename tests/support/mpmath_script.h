// High-precision reference values for the tests, computed by a Python script
// with mpmath: the script reads its input on standard input and prints one
// answer a line, so a test suite makes all of its values in one process.
#pragma once

#include <string>
#include <vector>

namespace tfion::testing {

// The python3 that can import mpmath (/usr/bin/python3 first, then the one
// on PATH), or "" when there is none; tests skip without it.
std::string MpmathPython();

// The lines that `script` prints when run with MpmathPython() on `input`;
// empty when it fails (its error output then goes to standard error).
std::vector<std::string> RunMpmath(const std::string& script, const std::string& input);

// The lines of RunMpmath read as long doubles, one vector per line of
// whitespace-separated numbers.
std::vector<std::vector<long double>> MpmathNumbers(const std::string& script,
                                                    const std::string& input);

}  // namespace tfion::testing
