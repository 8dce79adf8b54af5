// The arguments of `tfion solve`: Z and N, --digits D, --format text|json,
// --corrections, --method precise|classic|both and --np NP, read into a request or refused
// with a one-line reason.
#pragma once

#include <string>
#include <vector>

#include <tfion/classic.h>
#include <tfion/ion.h>

#include "command/option_parser.h"
#include "writers/echoed_ion.h"

namespace tfion {

enum class ReportFormat { kText, kJson };

// Which scheme solves the ion: the precise solver, the dialogue's classic
// scheme on NP intervals, or both side by side.
enum class SolveMethod { kPrecise, kClassic, kBoth };

struct SolveRequest {
  long double z = 0.0L;  // Z and N, the nearest extended values
  long double n = 0.0L;
  IonInput ion;    // Z and N exactly as typed, as the solver takes them
  EchoedIon echo;  // and as the report echoes them
  int digits = 0;  // --digits: significant digits, 0 for the format's own (16 text, 17 JSON)
  ReportFormat format = ReportFormat::kText;
  SolveMethod method = SolveMethod::kPrecise;
  int intervals = ClassicSettings().intervals;  // --np: grid intervals of the classic scheme
  std::string zText;         // Z and N as typed, which the classic scheme reads as
  std::string nText;         // the dialogue does
  bool corrections = false;  // --corrections: the energy's corrections too
  bool help = false;         // --help: print the usage and nothing else
  bool version = false;      // --version: print the version and nothing else
};

struct ParsedSolveArguments {
  SolveRequest request;
  std::string error;  // empty when the arguments are good
};

// The usage text of `tfion solve`, ending in a newline.
std::string SolveUsage();

// Reads the arguments that follow "solve", with the options read by
// ReadOptions (after "--" only Z and N come). Z and N must be decimal numbers
// (a sign, digits, a point, an exponent), blanks around them allowed as in a
// batch line; the checks of the ion itself (0 < N <= Z, finite; N < Z as
// singles for the classic scheme, which has no neutral atom) are made here
// too, so a request is always solvable; a positive number below the extended
// range is refused as too small. Every refusal is one line: bytes of the
// arguments that are not printable are shown escaped.
ParsedSolveArguments ParseSolveArguments(const std::vector<std::string>& args);

// The rows of the options that ParseSolveArguments reads, without their
// actions: a reader before it (SplitBatchOptions) leaves them, with their
// values, for it.
std::vector<OptionRule> AnswerOptionRows();

}  // namespace tfion
