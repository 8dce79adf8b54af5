// The cell command's options, read by the one option reader in any order
// around Z, with the values' own checks in their actions and the checks
// across options after them; every number goes through the library's
// decimal reading and every state through its checks, so the command
// refuses what the library would.
#include "command/cell_arguments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "command/batch_options.h"
#include "command/count_option.h"
#include "command/option_parser.h"
#include "command/value_list.h"
#include "core/blank_text.h"
#include "textout/quoted_input.h"
#include "writers/cell_plot.h"

namespace tfion {
namespace {

// What the options set, with what the checks across options need to know.
struct CellChoices {
  CellArguments request;
  long double mass = 0.0L;    // --mass, when massGiven
  long double radius = 0.0L;  // --radius, when radiusGiven
  bool densityGiven = false;
  bool massGiven = false;
  bool radiusGiven = false;
  bool temperatureGiven = false;
  bool jobsGiven = false;
  bool formatGiven = false;
};

// The state the options give, Z left out: the density and T the first of
// their values, the others as given.
CellRequest StateOf(const CellChoices& choices) {
  const CellArguments& request = choices.request;
  CellRequest state;
  if (choices.densityGiven) state.density = request.density.from;
  if (choices.massGiven) state.molarMass = choices.mass;
  if (choices.radiusGiven) state.radius = choices.radius;
  state.temperature = request.temperature.from;
  state.corrections = request.corrections;
  return state;
}

OptionAction NumberInto(long double& target, bool& given, std::string_view name) {
  return [&target, &given, name](const std::string& value) {
    given = true;
    return ReadCellNumber(name, value, &target).reason;
  };
}

std::vector<OptionRule> CellRules(CellChoices& choices) {
  CellArguments& request = choices.request;
  return {
      {.name = "--help", .letter = "-h", .take = Flag(request.help), .ends = true},
      {.name = "--version", .take = Flag(request.version), .ends = true},
      {.name = "--density",
       .takesValue = true,
       .take = ValuesInto(request.density, choices.densityGiven, "--density", "the density")},
      {.name = "--mass",
       .takesValue = true,
       .take = NumberInto(choices.mass, choices.massGiven, "the molar mass")},
      {.name = "--radius",
       .takesValue = true,
       .take = NumberInto(choices.radius, choices.radiusGiven, "the radius")},
      {.name = "--temperature",
       .takesValue = true,
       .take = ValuesInto(request.temperature, choices.temperatureGiven, "--temperature",
                          "the temperature")},
      {.name = "--linear",
       .take = LinearInto(request.linearDensity, request.linearTemperature),
       .valueWords = {"density", "temperature", "both"}},
      {.name = "--digits",
       .takesValue = true,
       .take = [&request](const std::string& value) { return ReadDigits(value, request.digits); }},
      {.name = "--format",
       .takesValue = true,
       .take = FormatInto(request.format, choices.formatGiven)},
      {.name = "--jobs",
       .takesValue = true,
       .take = JobsInto(choices.request.jobs, choices.jobsGiven)},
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
      {.name = "--corrections", .take = Flag(request.corrections)},
  };
}

// The checks across options, in the order a reader would make them.
std::string CheckCombination(const CellChoices& choices, const std::vector<std::string>& operands) {
  const CellArguments& request = choices.request;
  if (!request.batchPath.empty()) {
    if (!operands.empty() || choices.densityGiven || choices.massGiven || choices.radiusGiven ||
        choices.temperatureGiven || request.linearDensity || request.linearTemperature) {
      return "--batch reads Z, A, the density and T from its lines; give none of them with it";
    }
    if (choices.formatGiven && request.format == CellFormat::kText) {
      return "--format text is for one state; a table is csv or json";
    }
    if (!request.plotPath.empty()) {
      return "--plot draws the ranges of --density and --temperature; it cannot go with --batch";
    }
    return "";
  }
  if (operands.empty()) return "missing Z";
  if (operands.size() > 1) {
    return "unexpected argument " + QuoteInput(operands[1]) + " (only Z is given)";
  }
  // What goes with what in a cell is the library's rule, in the options' names.
  const InputCheck size = CheckCellSize(StateOf(choices), CellCommandNames());
  if (size.status != Status::kOk) return size.reason;
  const bool table = request.Table();
  if ((request.linearDensity || request.linearTemperature) && !table) {
    return "--linear is for a range FROM:TO:COUNT";
  }
  if (request.linearDensity && !request.linearTemperature && !request.density.range) {
    return "--linear density is for a range of --density";
  }
  if (request.linearTemperature && !request.linearDensity && !request.temperature.range) {
    return "--linear temperature is for a range of --temperature";
  }
  if (table && choices.formatGiven && request.format == CellFormat::kText) {
    return "--format text is for one state; a table is csv or json";
  }
  if (!table && request.format == CellFormat::kCsv) {
    return "--format csv is for a table; one state is text or json";
  }
  if (!table && choices.jobsGiven)
    return "--jobs is for a table; one state is solved on one thread";
  if (!request.plotPath.empty() && !request.temperature.range) {
    return "--plot draws Z* against T: give --temperature a range FROM:TO:COUNT";
  }
  if (!request.plotPath.empty() && request.density.count > kMaxCellPlotCurves) {
    return "--plot tells at most " + std::to_string(kMaxCellPlotCurves) +
           " curves apart, one a density: give --density at most that many values, not " +
           std::to_string(request.density.count);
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
std::string CheckStates(const CellArguments& request) {
  for (const bool last : {false, true}) {
    CellRequest state = request.state;
    if (state.density) state.density = last ? request.density.to : request.density.from;
    state.temperature = last ? request.temperature.to : request.temperature.from;
    const InputCheck check = CheckCell(state, CellCommandNames());
    if (check.status != Status::kOk) return check.reason;
  }
  return LogStartRefusal(request.temperature, request.linearTemperature, "--temperature");
}

}  // namespace

const CellNames& CellCommandNames() {
  static const CellNames names = [] {
    CellNames own;
    own.densityOption = "--density";
    own.radiusOption = "--radius";
    own.densityUse = "--density RHO";
    own.massUse = "--mass A";
    own.radiusUse = "--radius R";
    return own;
  }();
  return names;
}

std::string CellUsage() {
  return "Usage: tfion cell Z --density RHO --mass A [--temperature T]\n"
         "       tfion cell Z --radius R [--mass A] [--temperature T]\n"
         "                  [--digits D] [--format text|json] [--corrections]\n"
         "  Solves the Thomas-Fermi cell: a nucleus of charge Z in a neutral sphere\n"
         "  whose volume the mass density RHO (g/cm3) and the molar mass A (g/mol)\n"
         "  give, (4 pi/3) R^3 = A/(RHO N_A), or of radius R (bohr), at temperature\n"
         "  T (eV, default 0). Prints R, x0, mu, Z*, More's fit of Z* (with A),\n"
         "  the pressure in hartree/bohr3 and GPa, E, F, S and the electron count.\n"
         "  --digits D     significant digits, 1 to 21 (default 16 text, 17 JSON)\n"
         "  --format json  one JSON object, null where a value does not apply\n"
         "  --corrections  also the quantum and exchange correction: the shifts of\n"
         "                 mu, P, E, F and S and the corrected totals (also in a\n"
         "                 table or a batch); a warning on standard error where\n"
         "                 the correction is not small\n"
         "Usage: tfion cell Z --density LIST --mass A --temperature LIST\n"
         "                  [--linear [density|temperature|both]] [--jobs N]\n"
         "                  [--format csv|json] [--plot FILE.svg] [--force] [--digits D]\n"
         "  A LIST is numbers and ranges between commas, rising (0,0.01:1e5:40); a\n"
         "  range FROM:TO:COUNT takes COUNT (2 or more) values from FROM to TO above\n"
         "  it, spaced evenly in the logarithm (--linear AXIS: evenly on that axis,\n"
         "  --linear alone: on both); either option may be one number. Writes one\n"
         "  CSV row (--format json: one JSON object a line, the keys of one state's)\n"
         "  per state, density outer and temperature inner, on N threads (default:\n"
         "  cores); --plot draws Z* against T, one curve per density with More's\n"
         "  fit dashed beside it, up to 64 densities, told apart by colour and\n"
         "  marker (--force replaces the file).\n"
         "Usage: tfion cell --batch FILE|- [--jobs N] [--digits D] [--format csv|json]\n"
         "  Solves one state per line, \"Z A RHO T\" (blanks or a comma between,\n"
         "  # starts a comment), into CSV or JSON Lines, each row led by its line\n"
         "  number; - reads standard input.\n"
         "Usage: tfion cell --help | --version\n"
         "  Prints this text, or the version, and exits.\n"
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
  CellArguments& request = parsed.request;
  if (reading.ended) return parsed;
  parsed.error = reading.error;
  if (parsed.error.empty()) parsed.error = CheckCombination(choices, reading.rest);
  if (!parsed.error.empty() || !request.batchPath.empty()) return parsed;
  long double z = 0.0L;
  parsed.error = ReadCellNumber("Z", reading.rest[0], &z).reason;
  if (!parsed.error.empty()) return parsed;
  request.state = StateOf(choices);
  request.state.z = z;
  parsed.error = CheckStates(request);
  return parsed;
}

}  // namespace tfion
