// Options may come before, between or after Z and N, as "--digits 10" or
// "--digits=10", read by the one option reader. A word starting with '-' is
// an option unless it reads as a number, so negative Z and N reach the ion
// checks and get their own reason.
#include "command/solve_arguments.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "command/count_option.h"
#include "core/blank_text.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

// What the options set, with what the checks across options need to know.
struct AnswerChoices {
  SolveRequest request;
  bool intervalsGiven = false;
};

// Picks `value` out of `words` into `target`, or gives the refusal.
template <typename T>
std::string Choose(const std::string& value, std::initializer_list<std::pair<const char*, T>> words,
                   T& target, const std::string& refusal) {
  for (const auto& [word, meaning] : words) {
    if (value == word) {
      target = meaning;
      return "";
    }
  }
  return refusal + QuoteInput(value);
}

// The rows of the options read here, each action setting `choices`.
std::vector<OptionRule> AnswerRules(AnswerChoices& choices) {
  SolveRequest& request = choices.request;
  return {
      {.name = "--help",
       .letter = "-h",
       .take =
           [&request](const std::string&) {
             request.help = true;
             return std::string();
           },
       .ends = true},
      {.name = "--version",
       .take =
           [&request](const std::string&) {
             request.version = true;
             return std::string();
           },
       .ends = true},
      {.name = "--digits",
       .takesValue = true,
       .needsValue = "--digits needs a value",
       .take = [&choices](
                   const std::string& value) { return ReadDigits(value, choices.request.digits); }},
      {.name = "--format",
       .takesValue = true,
       .needsValue = "--format needs a value",
       .take =
           [&request](const std::string& value) {
             return Choose(value, {{"text", ReportFormat::kText}, {"json", ReportFormat::kJson}},
                           request.format, "--format must be text or json, not ");
           }},
      {.name = "--corrections",
       .take =
           [&request](const std::string&) {
             request.corrections = true;
             return std::string();
           }},
      {.name = "--method",
       .takesValue = true,
       .needsValue = "--method needs a value",
       .take =
           [&request](const std::string& value) {
             return Choose(value,
                           {{"precise", SolveMethod::kPrecise},
                            {"classic", SolveMethod::kClassic},
                            {"both", SolveMethod::kBoth}},
                           request.method, "--method must be precise, classic or both, not ");
           }},
      {.name = "--np",
       .takesValue = true,
       .needsValue = "--np needs a value",
       .take =
           [&choices](const std::string& value) {
             std::uint64_t count = 0;
             const std::string refusal = ParseCount(
                 "--np", value, 2, static_cast<std::uint64_t>(MaxClassicIntervals()), count);
             if (refusal.empty()) choices.request.intervals = static_cast<int>(count);
             choices.intervalsGiven = true;
             return refusal;
           }},
  };
}

}  // namespace

std::vector<OptionRule> AnswerOptionRows() {
  AnswerChoices scratch;
  std::vector<OptionRule> rows = AnswerRules(scratch);
  for (OptionRule& row : rows) row.take = nullptr;
  return rows;
}

std::string SolveUsage() {
  return "Usage: tfion solve Z N [--digits D] [--format text|json] [--table FILE]\n"
         "                   [--plot FILE.svg] [--points K] [--force] [--corrections]\n"
         "                   [--method precise|classic|both] [--np NP]\n"
         "  Solves the Thomas-Fermi ion with nuclear charge Z and N electrons\n"
         "  (0 < N <= Z; N = Z is the neutral atom) and prints its quantities.\n"
         "  --digits D     significant digits, 1 to 21 (default: 16 in text, 17 in JSON)\n"
         "  --format json  one JSON object (with --batch: JSON Lines, one object a line)\n"
         "  --table FILE   write the radial table as CSV: r, x, phi, rho, 4 pi r^2 rho and\n"
         "                 the electrons inside r, at K points from 0 to x0\n"
         "  --plot FILE    write phi(x) and 4 pi r^2 rho(r) as an SVG plot\n"
         "                 (FILE - for either: standard output, in place of the report)\n"
         "  --points K     points of the table and the plot (default 1000)\n"
         "  --force        replace the table or plot file if it exists\n"
         "  --corrections  also the energy's corrections: Scott (Z^2/2), the Dirac\n"
         "                 exchange of the Thomas-Fermi density, the quantum term\n"
         "                 (2/9 of exchange) and their sum with E (with --batch: columns)\n"
         "  --method classic  solve with the dialogue's own scheme (single precision,\n"
         "                 Numerov on NP intervals, the secant suggestion) and print the\n"
         "                 numbers the dialogue prints; N must be below Z\n"
         "  --method both  the precise and the classic numbers side by side, with their\n"
         "                 relative differences\n"
         "  --np NP        grid intervals of the classic scheme, 2 to " +
         std::to_string(MaxClassicIntervals()) + " (default " +
         std::to_string(ClassicSettings().intervals) +
         ")\n"
         "Usage: tfion solve --batch FILE|- [--jobs N] [--format csv|json]\n"
         "                   [--corrections]\n"
         "  Solves one ion per line (\"Z N\", blanks or a comma between, # starts a\n"
         "  comment) and writes CSV (or JSON Lines) to standard output, bad lines\n"
         "  reported on standard error. - reads standard input. --jobs N: threads\n"
         "  (default: cores).\n"
         "Usage: tfion solve --help | --version\n"
         "  Prints this text, or the version, and exits.\n"
         "Options may come before, between or after Z and N. A value follows its\n"
         "option or comes after '=' (--digits=5); one that starts with '-' and is not\n"
         "a number must come after '=' (--table=-t.csv). -- ends the options, so that\n"
         "Z and N may follow it whatever they look like. Blanks around Z and N are\n"
         "ignored, as in a batch line.\n";
}

ParsedSolveArguments ParseSolveArguments(const std::vector<std::string>& args) {
  ParsedSolveArguments parsed;
  AnswerChoices choices;
  const OptionReading reading = ReadOptions(args, AnswerRules(choices));
  parsed.request = choices.request;
  SolveRequest& request = parsed.request;
  std::string& error = parsed.error;
  if (reading.ended) return parsed;
  error = reading.error;
  if (!error.empty()) return parsed;
  const std::vector<std::string>& positional = reading.rest;
  if (choices.intervalsGiven && request.method == SolveMethod::kPrecise) {
    error = "--np is for --method classic or both; the precise solver chooses its own steps";
    return parsed;
  }
  if (request.corrections && request.method != SolveMethod::kPrecise) {
    error = "--corrections is for the precise solver; it cannot go with --method classic or both";
    return parsed;
  }
  if (request.digits > 0 && request.method == SolveMethod::kClassic) {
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
  request.zText = std::string(TrimBlanks(positional[0]));
  request.nText = std::string(TrimBlanks(positional[1]));
  InputCheck read = ReadIonInput(positional[0], positional[1], &request.ion);
  if (read.status == Status::kOk) read = NormalDecimal(request.zText, &request.echo.z);
  if (read.status == Status::kOk) read = NormalDecimal(request.nText, &request.echo.n);
  request.z = request.ion.z;
  request.n = request.ion.n;
  if (read.status != Status::kOk || request.method == SolveMethod::kPrecise) {
    error = std::move(read.reason);
    return parsed;
  }
  error = CheckIonForClassic(request.zText, request.nText).reason;
  if (error.empty()) error = CheckClassicIon(request.zText, request.nText).reason;
  return parsed;
}

}  // namespace tfion
