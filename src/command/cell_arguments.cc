// The cell command's options, read by the one option reader in any order
// around Z, with the values' own checks in their actions and the checks
// across options after them; every number goes through the library's
// decimal reading and every state through its checks, so the command
// refuses what the library would.
#include "command/cell_arguments.h"

#include <cmath>
#include <cstdint>

#include "command/batch_options.h"
#include "command/count_option.h"
#include "command/option_parser.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

// What the options set, with what the checks across options need to know.
struct CellChoices {
  CellRequest request;
  bool densityGiven = false;
  bool massGiven = false;
  bool radiusGiven = false;
  bool temperatureGiven = false;
  bool jobsGiven = false;
};

// The action of --density or --temperature: a number or FROM:TO:COUNT.
OptionAction ValuesInto(CellValues& target, bool& given, std::string_view option,
                        std::string_view name) {
  return [&target, &given, option, name](const std::string& value) {
    given = true;
    const std::size_t first = value.find(':');
    if (first == std::string::npos) {
      const std::string refusal = ReadCellNumber(name, value, &target.from).reason;
      target.to = target.from;
      return refusal;
    }
    const std::size_t second = value.find(':', first + 1);
    if (second == std::string::npos || value.find(':', second + 1) != std::string::npos) {
      return std::string(option) + " wants a number or FROM:TO:COUNT, not " + QuoteInput(value);
    }
    target.range = true;
    std::string refusal = ReadCellNumber(name, value.substr(0, first), &target.from).reason;
    if (refusal.empty()) {
      refusal =
          ReadCellNumber(name, value.substr(first + 1, second - first - 1), &target.to).reason;
    }
    std::uint64_t count = 0;
    if (refusal.empty()) {
      refusal = ParseCount(std::string(option) + " COUNT", value.substr(second + 1), 1,
                           kMaxCellStates, count);
    }
    if (!refusal.empty()) return refusal;
    target.count = static_cast<std::size_t>(count);
    if (target.from > target.to) {
      return std::string(option) + " FROM:TO:COUNT runs upwards: FROM must not exceed TO, not " +
             QuoteInput(value);
    }
    return std::string();
  };
}

OptionAction NumberInto(long double& target, bool& given, std::string_view name) {
  return [&target, &given, name](const std::string& value) {
    given = true;
    return ReadCellNumber(name, value, &target).reason;
  };
}

OptionAction Flag(bool& target) {
  return [&target](const std::string&) {
    target = true;
    return std::string();
  };
}

std::vector<OptionRule> CellRules(CellChoices& choices) {
  CellRequest& request = choices.request;
  CellInput& state = request.state;
  return {
      {.name = "--help", .letter = "-h", .take = Flag(request.help), .ends = true},
      {.name = "--density",
       .takesValue = true,
       .take = ValuesInto(request.density, choices.densityGiven, "--density", "the density")},
      {.name = "--mass",
       .takesValue = true,
       .take =
           [&state, &choices](const std::string& value) {
             std::string reason =
                 NumberInto(state.molarMass, choices.massGiven, "the molar mass")(value);
             // The API reads a molar mass of 0 beside a radius as none given;
             // one that is given must be good.
             if (reason.empty() && state.molarMass == 0.0L) {
               reason = "the molar mass must be greater than 0";
             }
             return reason;
           }},
      {.name = "--radius",
       .takesValue = true,
       .take = NumberInto(state.radius, choices.radiusGiven, "the radius")},
      {.name = "--temperature",
       .takesValue = true,
       .take = ValuesInto(request.temperature, choices.temperatureGiven, "--temperature",
                          "the temperature")},
      {.name = "--linear", .take = Flag(request.linear)},
      {.name = "--digits",
       .takesValue = true,
       .take =
           [&request](const std::string& value) {
             std::uint64_t digits = 0;
             if (!ParseCount("--digits", value, 1, 21, digits).empty()) {
               return "--digits needs a whole number from 1 to 21, not " + QuoteInput(value);
             }
             request.digits = static_cast<int>(digits);
             return std::string();
           }},
      {.name = "--format",
       .takesValue = true,
       .take =
           [&request](const std::string& value) {
             if (value != "text" && value != "json") {
               return "--format must be text or json, not " + QuoteInput(value);
             }
             request.format = value == "json" ? CellFormat::kJson : CellFormat::kText;
             return std::string();
           }},
      {.name = "--jobs",
       .takesValue = true,
       .take =
           [&choices](const std::string& value) {
             std::uint64_t jobs = 0;
             choices.jobsGiven = true;
             const std::string refusal = ParseCount("--jobs", value, 1, kMaxJobs, jobs);
             choices.request.jobs = static_cast<unsigned>(jobs);
             return refusal;
           }},
      {.name = "--batch",
       .takesValue = true,
       .needsValue = "--batch needs a file name (- for standard input)",
       .take =
           [&request](const std::string& value) {
             if (value.empty()) return std::string("--batch needs a file name, not an empty one");
             request.batchPath = value;
             return std::string();
           }},
      {.name = "--plot",
       .takesValue = true,
       .needsValue = "--plot needs a file name",
       .take =
           [&request](const std::string& value) {
             if (value.empty()) return std::string("--plot needs a file name, not an empty one");
             if (value == "-") {
               return std::string("--plot needs a file name: standard output holds the table");
             }
             request.plotPath = value;
             return std::string();
           }},
      {.name = "--force", .take = Flag(request.force)},
  };
}

// The checks across options, in the order a reader would make them.
std::string CheckCombination(const CellChoices& choices, const std::vector<std::string>& operands) {
  const CellRequest& request = choices.request;
  if (!request.batchPath.empty()) {
    if (!operands.empty() || choices.densityGiven || choices.massGiven || choices.radiusGiven ||
        choices.temperatureGiven || request.linear) {
      return "--batch reads Z, A, the density and T from its lines; give none of them with it";
    }
    if (request.format == CellFormat::kJson)
      return "a table is written as CSV; --format is for one state";
    if (!request.plotPath.empty()) {
      return "--plot draws the ranges of --density and --temperature; it cannot go with --batch";
    }
    return "";
  }
  if (operands.empty()) return "missing Z";
  if (operands.size() > 1) {
    return "unexpected argument " + QuoteInput(operands[1]) + " (only Z is given)";
  }
  if (choices.densityGiven && choices.radiusGiven) {
    return "give the cell's size once: --density or --radius, not both";
  }
  if (!choices.densityGiven && !choices.radiusGiven) {
    return "missing the cell's size: --density RHO with --mass A, or --radius R";
  }
  if (choices.densityGiven && !choices.massGiven) {
    return "--density needs --mass A, the molar mass in g/mol";
  }
  const bool table = request.Table();
  if (request.linear && !table) return "--linear is for a range FROM:TO:COUNT";
  if (table && request.format == CellFormat::kJson) {
    return "a table is written as CSV; --format is for one state";
  }
  if (!table && choices.jobsGiven)
    return "--jobs is for a table; one state is solved on one thread";
  if (!request.plotPath.empty() && !request.temperature.range) {
    return "--plot draws Z* against T: give --temperature a range FROM:TO:COUNT";
  }
  if (request.force && request.plotPath.empty()) return "--force is for --plot";
  const std::size_t states = request.density.count * request.temperature.count;
  if (states > kMaxCellStates) {
    return "the table would hold " + std::to_string(states) + " states; at most " +
           std::to_string(kMaxCellStates);
  }
  return "";
}

// The state's checks on the two ends of the ranges, which bound every
// value between them; then a logarithmic range must start above 0 (only a
// temperature can start at 0).
std::string CheckStates(const CellRequest& request) {
  for (const bool last : {false, true}) {
    CellInput state = request.state;
    if (state.size == CellSize::kDensity) {
      state.density = last ? request.density.to : request.density.from;
    }
    state.temperature = last ? request.temperature.to : request.temperature.from;
    const InputCheck check = CheckCell(state);
    if (check.status != Status::kOk) return check.reason;
  }
  if (request.temperature.range && !request.linear && request.temperature.from == 0.0L) {
    return "--temperature starts at 0, which a logarithmic range cannot; give --linear or a "
           "FROM above 0";
  }
  return "";
}

}  // namespace

std::string CellUsage() {
  return "usage: tfion cell Z --density RHO --mass A [--temperature T]\n"
         "       tfion cell Z --radius R [--mass A] [--temperature T]\n"
         "                  [--digits D] [--format text|json]\n"
         "  Solves the Thomas-Fermi cell: a nucleus of charge Z in a neutral sphere\n"
         "  whose volume the mass density RHO (g/cm3) and the molar mass A (g/mol)\n"
         "  give, (4 pi/3) R^3 = A/(RHO N_A), or of radius R (bohr), at temperature\n"
         "  T (eV, default 0). Prints R, x0, mu, Z*, More's fit of Z* (with A),\n"
         "  the pressure in hartree/bohr3 and GPa, E, F, S and the electron count.\n"
         "  --digits D     significant digits, 1 to 21 (default 16 text, 17 JSON)\n"
         "  --format json  one JSON object, null where a value does not apply\n"
         "usage: tfion cell Z --density FROM:TO:COUNT --mass A\n"
         "                  --temperature FROM:TO:COUNT [--linear] [--jobs N]\n"
         "                  [--plot FILE.svg] [--force] [--digits D]\n"
         "  A range takes COUNT values from FROM to TO, spaced evenly in the\n"
         "  logarithm (--linear: evenly); either option may be one number. Writes\n"
         "  one CSV row per state, density outer and temperature inner, on N\n"
         "  threads (default: cores); --plot draws Z* against T, one curve per\n"
         "  density with More's fit dashed beside it (--force replaces the file).\n"
         "usage: tfion cell --batch FILE|- [--jobs N] [--digits D]\n"
         "  Solves one state per line, \"Z A RHO T\" (blanks or a comma between,\n"
         "  # starts a comment), into CSV; - reads standard input.\n"
         "The method covers x0 = R/b (b = 0.8853 Z^(-1/3) bohr) from 1e-18 to 5e8\n"
         "at T = 0, to 1e6 at any T, to 1e16 (from 1e-140) with b T/Z at least\n"
         "1e-20, and R T/Z up to 1e24 (bohr hartree); a state outside is refused\n"
         "with the bound it passes (exit status 2).\n"
         "A state the method cannot solve to 1e-10 is refused with its reason\n"
         "(exit status 1); a table reports it on standard error and goes on.\n";
}

ParsedCellArguments ParseCellArguments(const std::vector<std::string>& args) {
  ParsedCellArguments parsed;
  CellChoices choices;
  const OptionReading reading = ReadOptions(args, CellRules(choices));
  parsed.request = choices.request;
  CellRequest& request = parsed.request;
  if (reading.ended) return parsed;
  parsed.error = reading.error;
  if (parsed.error.empty()) parsed.error = CheckCombination(choices, reading.rest);
  if (!parsed.error.empty() || !request.batchPath.empty()) return parsed;
  CellInput& state = request.state;
  parsed.error = ReadCellNumber("Z", reading.rest[0], &state.z).reason;
  if (!parsed.error.empty()) return parsed;
  if (choices.radiusGiven) {
    state.size = CellSize::kRadius;
  } else {
    state.density = request.density.from;
  }
  state.temperature = request.temperature.from;
  parsed.error = CheckStates(request);
  return parsed;
}

std::vector<long double> CellValueList(const CellValues& values, bool linear) {
  if (!values.range || values.count <= 1) return {values.from};
  std::vector<long double> list(values.count);
  const long double last = static_cast<long double>(values.count - 1);
  // In the decimal logarithm, so that a range over whole decades lands on
  // the powers of ten themselves.
  const long double low = linear ? values.from : std::log10(values.from);
  const long double high = linear ? values.to : std::log10(values.to);
  for (std::size_t k = 0; k < values.count; ++k) {
    const long double at = low + (high - low) * (static_cast<long double>(k) / last);
    list[k] = linear ? at : std::pow(10.0L, at);
  }
  list.front() = values.from;
  list.back() = values.to;
  return list;
}

}  // namespace tfion
