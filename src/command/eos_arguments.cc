// The equation of state command's options, read by the one option reader in
// any order around the material, the value lists by the cell's reader, and
// then the checks across options: which mode, and which options go with it.
// The numbers of the material (rho0, B0) and of the Hugoniot's start are
// kept as typed, for the library to read exactly.
#include "command/eos_arguments.h"

#include <array>
#include <string_view>

#include "command/count_option.h"
#include "command/option_parser.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

// What the options set, with what the checks across options need to know.
struct EosChoices {
  EosArguments request;
  bool reference = false;
  bool criticalPoint = false;
  bool hugoniot = false;
  bool jobsGiven = false;
  bool formatGiven = false;
  bool digitsGiven = false;
};

// A number kept as typed, for the library to read.
OptionAction TextInto(std::optional<Number>& target) {
  return [&target](const std::string& value) {
    target = TextNumber(value);
    return std::string();
  };
}

// A file name: not empty, and not "-", since standard output holds the
// command's own answer.
OptionAction FileInto(std::string& target, std::string_view option) {
  return [&target, option](const std::string& value) {
    if (value.empty()) return std::string(option) + " needs a file name, not an empty one";
    if (value == "-") {
      return std::string(option) + " needs a file name: without it the answer goes to " +
             "standard output";
    }
    target = value;
    return std::string();
  };
}

std::vector<OptionRule> EosRules(EosChoices& choices) {
  EosArguments& request = choices.request;
  return {
      {.name = "--help", .letter = "-h", .take = Flag(request.help), .ends = true},
      {.name = "--version", .take = Flag(request.version), .ends = true},
      {.name = "--density",
       .takesValue = true,
       .take = ValuesInto(request.density, request.densityGiven, "--density", "the density")},
      {.name = "--temperature",
       .takesValue = true,
       .take = ValuesInto(request.temperature, request.temperatureGiven, "--temperature",
                          "the temperature")},
      {.name = "--linear",
       .take = LinearInto(request.linearDensity, request.linearTemperature),
       .valueWords = {"density", "temperature", "both"}},
      {.name = "--reference-density",
       .takesValue = true,
       .take = TextInto(request.material.referenceDensity)},
      {.name = "--bulk-modulus",
       .takesValue = true,
       .take = TextInto(request.material.bulkModulus)},
      {.name = "--no-bonding",
       .take =
           [&request](const std::string&) {
             request.material.bonding = false;
             return std::string();
           }},
      {.name = "--maxwell", .take = Flag(request.material.maxwell)},
      {.name = "--digits",
       .takesValue = true,
       .take =
           [&choices](const std::string& value) {
             choices.digitsGiven = true;
             return ReadDigits(value, choices.request.digits);
           }},
      {.name = "--format",
       .takesValue = true,
       .take = FormatInto(request.format, choices.formatGiven)},
      {.name = "--jobs", .takesValue = true, .take = JobsInto(request.jobs, choices.jobsGiven)},
      {.name = "--output",
       .takesValue = true,
       .needsValue = "--output needs a file name",
       .take = FileInto(request.outputPath, "--output")},
      {.name = "--plot",
       .takesValue = true,
       .needsValue = "--plot needs a file name",
       .take = FileInto(request.plotPath, "--plot")},
      {.name = "--force", .take = Flag(request.force)},
      {.name = "--reference", .take = Flag(choices.reference)},
      {.name = "--critical-point", .take = Flag(choices.criticalPoint)},
      {.name = "--hugoniot", .take = Flag(choices.hugoniot)},
      {.name = "--initial-density", .takesValue = true, .take = TextInto(request.initialDensity)},
      {.name = "--initial-temperature",
       .takesValue = true,
       .take = TextInto(request.initialTemperature)},
      {.name = "--pressure-max", .takesValue = true, .take = TextInto(request.pressureMax)},
      {.name = "--sesame",
       .takesValue = true,
       .needsValue = "--sesame needs a file name",
       .take = FileInto(request.sesamePath, "--sesame")},
      {.name = "--material-id",
       .takesValue = true,
       .take =
           [&request](const std::string& value) {
             std::uint64_t id = 0;
             const std::string refusal =
                 ParseCount("--material-id", value, 1, kMaxSesameMaterialId, id);
             request.materialId = id;
             return refusal;
           }},
  };
}

// The mode the options ask for, or the refusal of two at once.
std::string ModeOf(const EosChoices& choices, EosMode& mode) {
  const std::array<std::pair<bool, std::string_view>, 4> modes{{
      {choices.reference, "--reference"},
      {choices.criticalPoint, "--critical-point"},
      {choices.hugoniot, "--hugoniot"},
      {!choices.request.sesamePath.empty(), "--sesame"},
  }};
  const std::array<EosMode, 4> kinds{EosMode::kReference, EosMode::kCriticalPoint,
                                     EosMode::kHugoniot, EosMode::kSesame};
  std::string_view first;
  for (std::size_t k = 0; k < modes.size(); ++k) {
    if (!modes[k].first) continue;
    if (!first.empty()) {
      return std::string(first) + " and " + std::string(modes[k].second) +
             " ask for different answers: give one of them";
    }
    first = modes[k].second;
    mode = kinds[k];
  }
  return "";
}

// The name of the mode in a refusal of an option that does not go with it.
std::string_view ModeName(EosMode mode) {
  switch (mode) {
    case EosMode::kReference:
      return "--reference";
    case EosMode::kCriticalPoint:
      return "--critical-point";
    case EosMode::kHugoniot:
      return "--hugoniot";
    case EosMode::kSesame:
      return "--sesame";
    case EosMode::kStates:
      break;
  }
  return "one state";
}

// The options that belong to one mode alone, given without it.
std::string CheckModeOptions(const EosArguments& request) {
  const bool hugoniot = request.mode == EosMode::kHugoniot;
  if (!hugoniot && request.initialDensity) return "--initial-density is for --hugoniot";
  if (!hugoniot && request.initialTemperature) return "--initial-temperature is for --hugoniot";
  if (!hugoniot && request.pressureMax) return "--pressure-max is for --hugoniot";
  if (request.materialId && request.mode != EosMode::kSesame) {
    return "--material-id is for --sesame";
  }
  if (!request.material.bonding && request.material.bulkModulus) {
    return "--bulk-modulus fits the bonding correction, which --no-bonding leaves out";
  }
  const bool states = request.mode == EosMode::kStates;
  if (states && !request.densityGiven) return "missing --density RHO (g/cm3)";
  if (states && !request.temperatureGiven) return "missing --temperature T (eV)";
  if (!states && request.mode != EosMode::kSesame &&
      (request.densityGiven || request.temperatureGiven)) {
    const std::string given = request.densityGiven ? "--density" : "--temperature";
    switch (request.mode) {
      case EosMode::kReference:
        return "--reference takes no " + given + ": it gives the material's reference data";
      case EosMode::kCriticalPoint:
        return "--critical-point takes no " + given + ": it finds the critical point itself";
      default:
        return "--hugoniot takes no " + given +
               ": it starts from --initial-density and --initial-temperature";
    }
  }
  return "";
}

// --linear on the axes that have a range.
std::string CheckLinear(const EosArguments& request) {
  const bool ranges = request.Table() || request.mode == EosMode::kSesame;
  if ((request.linearDensity || request.linearTemperature) && !ranges) {
    return "--linear is for a range FROM:TO:COUNT";
  }
  if (request.linearDensity && !request.linearTemperature && !request.density.range) {
    return "--linear density is for a range of --density";
  }
  if (request.linearTemperature && !request.linearDensity && !request.temperature.range) {
    return "--linear temperature is for a range of --temperature";
  }
  return LogStartRefusal(request.temperature, request.linearTemperature, "--temperature");
}

// The forms of the answer and the files, against the mode.
std::string CheckOutputs(const EosChoices& choices) {
  const EosArguments& request = choices.request;
  const bool rows = request.Table() || request.mode == EosMode::kHugoniot;
  const std::string what = request.mode == EosMode::kHugoniot ? "a Hugoniot"
                           : request.Table()                  ? "a table"
                                                              : std::string(ModeName(request.mode));
  if (request.mode == EosMode::kSesame) {
    if (choices.formatGiven) return "--format is not for --sesame: it writes the SESAME text form";
    if (choices.digitsGiven) return "--digits is not for --sesame: its words have fixed widths";
  } else if (rows && choices.formatGiven && request.format == EosFormat::kText) {
    return "--format text is for one state; " + what + " is csv or json";
  } else if (!rows && request.format == EosFormat::kCsv) {
    return "--format csv is for a table or a Hugoniot; " + what + " is text or json";
  }
  if (choices.jobsGiven && !request.Table() && request.mode != EosMode::kSesame) {
    return "--jobs is for a table or --sesame; " + what + " is solved on one thread";
  }
  if (!request.outputPath.empty() && !rows) {
    return "--output is for the rows of a table or a Hugoniot, not for " + what;
  }
  if (!request.plotPath.empty() && request.mode != EosMode::kHugoniot &&
      !(request.Table() && request.density.range)) {
    return "--plot draws isotherms P(rho): give --density a range FROM:TO:COUNT, or --hugoniot";
  }
  if (request.force && request.outputPath.empty() && request.plotPath.empty() &&
      request.sesamePath.empty()) {
    return "--force is for --output, --plot or --sesame";
  }
  const std::size_t states = request.density.count * request.temperature.count;
  if (request.Table() && states > kMaxCellStates) {
    return "the table would hold " + std::to_string(states) + " states; at most " +
           std::to_string(kMaxCellStates);
  }
  return "";
}

}  // namespace

const EosNames& EosCommandNames() {
  static const EosNames names = [] {
    EosNames own;
    own.referenceDensity = "--reference-density";
    own.bulkModulus = "--bulk-modulus";
    return own;
  }();
  return names;
}

ParsedEosArguments ParseEosArguments(const std::vector<std::string>& args) {
  ParsedEosArguments parsed;
  EosChoices choices;
  const OptionReading reading = ReadOptions(args, EosRules(choices));
  EosArguments& request = choices.request;
  std::string& error = parsed.error;
  if (!reading.ended) {
    error = reading.error;
    if (error.empty() && reading.rest.empty()) {
      error = "missing the material: an element (Al or 13) or a formula (CH, H2O)";
    }
    if (error.empty() && reading.rest.size() > 1) {
      error =
          "unexpected argument " + QuoteInput(reading.rest[1]) + " (only the material is given)";
    }
    if (error.empty()) {
      request.material.name = reading.rest[0];
      error = ModeOf(choices, request.mode);
    }
    if (error.empty()) error = CheckModeOptions(request);
    if (error.empty()) error = CheckLinear(request);
    if (error.empty()) error = CheckOutputs(choices);
  }
  parsed.request = std::move(request);
  return parsed;
}

}  // namespace tfion
