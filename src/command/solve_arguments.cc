// Options may come before, between or after Z and N, as "--digits 10" or
// "--digits=10". A word starting with '-' is an option unless it reads as a
// number, so negative Z and N reach the ion checks and get their own reason.
#include "command/solve_arguments.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "classic/classic_scheme.h"
#include "command/count_option.h"
#include "precise/decimal_number.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

// The value of an option given as "--name value" or "--name=value".
bool OptionValue(const std::vector<std::string>& args, std::size_t* i, const std::string& name,
                 std::string* value, std::string* error) {
  const std::string& arg = args[*i];
  if (arg == name) {
    if (*i + 1 >= args.size()) {
      *error = name + " needs a value";
      return true;
    }
    *value = args[++*i];
    return true;
  }
  if (arg.compare(0, name.size() + 1, name + "=") == 0) {
    *value = arg.substr(name.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

std::string SolveUsage() {
  return "usage: tfion solve Z N [--digits D] [--format text|json] [--table FILE]\n"
         "                   [--plot FILE.svg] [--points K] [--force]\n"
         "                   [--method precise|classic|both] [--np NP]\n"
         "  Solves the Thomas-Fermi ion with nuclear charge Z and N electrons\n"
         "  (0 < N <= Z; N = Z is the neutral atom) and prints its quantities.\n"
         "  --digits D     significant digits, 1 to 21 (default: 16 in text, 17 in JSON)\n"
         "  --format json  one JSON object (with --batch: JSON Lines, one object a line)\n"
         "  --table FILE   write the radial table as CSV: r, x, phi, rho, 4 pi r^2 rho and\n"
         "                 the electrons inside r, at K points from 0 to x0\n"
         "  --plot FILE    write phi(x) and 4 pi r^2 rho(r) as an SVG plot\n"
         "  --points K     points of the table and the plot (default 1000)\n"
         "  --force        replace the table or plot file if it exists\n"
         "  --method classic  solve with the dialogue's own scheme (single precision,\n"
         "                 Numerov on NP intervals, the secant suggestion) and print the\n"
         "                 numbers the dialogue prints; N must be below Z\n"
         "  --method both  the precise and the classic numbers side by side, with their\n"
         "                 relative differences\n"
         "  --np NP        grid intervals of the classic scheme, 2 to 16383 (default 500)\n"
         "usage: tfion solve --batch FILE|- [--jobs N] [--format csv|json]\n"
         "  Solves one ion per line (\"Z N\", blanks or a comma between, # starts a\n"
         "  comment) and writes CSV (or JSON Lines) to standard output, bad lines\n"
         "  reported on standard error. - reads standard input. --jobs N: threads\n"
         "  (default: cores).\n";
}

ParsedSolveArguments ParseSolveArguments(const std::vector<std::string>& args) {
  ParsedSolveArguments parsed;
  SolveRequest& request = parsed.request;
  std::string& error = parsed.error;
  std::vector<std::string> positional;
  bool digitsGiven = false;
  bool intervalsGiven = false;
  for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    long double number = 0.0L;
    if (arg == "--help" || arg == "-h") {
      request.help = true;
      return parsed;
    }
    if (OptionValue(args, &i, "--digits", &value, &error)) {
      if (!error.empty()) break;
      char* end = nullptr;
      errno = 0;
      const long digits = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || errno != 0 || digits < 1 || digits > 21) {
        error = "--digits needs a whole number from 1 to 21, not " + QuoteInput(value);
      } else {
        request.digits = static_cast<int>(digits);
        digitsGiven = true;
      }
    } else if (OptionValue(args, &i, "--format", &value, &error)) {
      if (!error.empty()) break;
      if (value == "text") {
        request.format = ReportFormat::kText;
      } else if (value == "json") {
        request.format = ReportFormat::kJson;
      } else {
        error = "--format must be text or json, not " + QuoteInput(value);
      }
    } else if (OptionValue(args, &i, "--method", &value, &error)) {
      if (!error.empty()) break;
      if (value == "precise") {
        request.method = SolveMethod::kPrecise;
      } else if (value == "classic") {
        request.method = SolveMethod::kClassic;
      } else if (value == "both") {
        request.method = SolveMethod::kBoth;
      } else {
        error = "--method must be precise, classic or both, not " + QuoteInput(value);
      }
    } else if (OptionValue(args, &i, "--np", &value, &error)) {
      if (!error.empty()) break;
      std::uint64_t count = 0;
      error = ParseCount("--np", value, 2, kMaxClassicIntervals, count);
      request.intervals = static_cast<int>(count);
      intervalsGiven = true;
    } else if (arg.size() > 1 && arg[0] == '-' && !ParseDecimal(arg, &number)) {
      error = "unknown option " + QuoteInput(arg);
    } else {
      positional.push_back(arg);
    }
  }
  if (!error.empty()) return parsed;
  if (intervalsGiven && request.method == SolveMethod::kPrecise) {
    error = "--np is for --method classic or both; the precise solver chooses its own steps";
    return parsed;
  }
  if (digitsGiven && request.method == SolveMethod::kClassic) {
    error = "--digits is for the precise numbers; --method classic prints the dialogue's own";
    return parsed;
  }
  if (positional.size() < 2) {
    error = positional.empty() ? "missing Z and N" : "missing N";
    return parsed;
  }
  if (positional.size() > 2) {
    error = "unexpected argument " + QuoteInput(positional[2]) + " (only Z and N are given)";
    return parsed;
  }
  const char* names[2] = {"Z", "N"};
  Decimal typed[2];
  for (int k = 0; k < 2; ++k) {
    if (!ParseDecimal(std::string_view(positional[static_cast<std::size_t>(k)]), &typed[k])) {
      error = std::string(names[k]) + " is not a number: " +
              QuoteInput(positional[static_cast<std::size_t>(k)]);
      return parsed;
    }
  }
  error = ReadDecimalIon(typed[0], typed[1], &request.ion);
  request.z = request.ion.input.z;
  request.n = request.ion.input.n;
  request.zText = positional[0];
  request.nText = positional[1];
  if (error.empty() && request.method != SolveMethod::kPrecise) {
    float z = 0, n = 0;
    error = ReadClassicIon(request.zText, request.nText, &z, &n);
  }
  return parsed;
}

}  // namespace tfion
