// The arguments of `tfion solve`: Z and N, --digits D and --format text|json,
// read into a request or refused with a one-line reason.
#pragma once

#include <string>
#include <vector>

namespace tfion {

enum class ReportFormat { kText, kJson };

struct SolveRequest {
  long double z = 0.0L;
  long double n = 0.0L;
  int digits = 16;  // significant digits of the text form
  ReportFormat format = ReportFormat::kText;
  bool help = false;  // --help: print the usage and nothing else
};

struct ParsedSolveArguments {
  SolveRequest request;
  std::string error;  // empty when the arguments are good
};

// The usage text of `tfion solve`, ending in a newline.
std::string SolveUsage();

// Reads the arguments that follow "solve". Z and N must be decimal numbers
// (a sign, digits, a point, an exponent); the checks of the ion itself
// (0 < N <= Z, finite) are made here too, so a request is always solvable.
ParsedSolveArguments ParseSolveArguments(const std::vector<std::string>& args);

// The number in text, or false when text is not a decimal number. Words for
// infinity and NaN are numbers here (they are refused as not finite).
bool ParseDecimal(const std::string& text, long double* value);

}  // namespace tfion
