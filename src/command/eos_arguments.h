// The arguments of `tfion eos` read into one struct: the material and its
// modelling options, the state or the lists of a table, the forms of the
// answer, and the other modes (--reference, --critical-point, --hugoniot,
// --sesame, --plot) with their options; or a one-line refusal. The rules on
// the numbers themselves are the library's (eos_state_checks.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tfion/eos.h>

#include "command/table_options.h"
#include "command/value_list.h"

namespace tfion {

// What the command is asked to do; at most one mode option is given.
enum class EosMode {
  kStates,         // one state, or a table of the --density and --temperature lists
  kReference,      // --reference: the material's reference data and cohesive energy
  kCriticalPoint,  // --critical-point: the liquid-vapour critical point
  kHugoniot,       // --hugoniot: the shock Hugoniot from the initial state
  kSesame,         // --sesame FILE: a SESAME text file of the material
};

// The form of the answer: text or JSON for one state (and for the reference
// data and the critical point); CSV or JSON Lines for a table and a Hugoniot.
using EosFormat = CellFormat;

// The most a SESAME material number may be: its header's field is 6 digits.
inline constexpr std::uint64_t kMaxSesameMaterialId = 999999;

struct EosArguments {
  EosMode mode = EosMode::kStates;
  MaterialRequest material;  // the operand and the material's options, numbers as typed
  CellValues density;        // g/cm^3: one value, or a list (a table)
  CellValues temperature;    // eV
  bool densityGiven = false;
  bool temperatureGiven = false;
  bool linearDensity = false;           // --linear density (or both): spaced evenly, not in the log
  bool linearTemperature = false;       // --linear temperature (or both)
  int digits = 0;                       // --digits; 0: the form's own (17)
  EosFormat format = EosFormat::kText;  // --format; a table or a Hugoniot without it is CSV
  unsigned jobs = 0;                    // threads of a table or a SESAME file; 0: the cores
  std::string outputPath;               // --output: a table's rows to FILE; "" standard output
  std::string plotPath;                 // --plot FILE.svg; "" for none
  std::string sesamePath;               // --sesame FILE (mode kSesame)
  std::optional<std::uint64_t> materialId;   // --material-id N; none: a number from Z
  std::optional<Number> initialDensity;      // --initial-density, g/cm^3, as typed
  std::optional<Number> initialTemperature;  // --initial-temperature, eV, as typed
  std::optional<Number> pressureMax;         // --pressure-max, GPa, as typed
  bool force = false;                        // replace an existing output, plot or SESAME file
  bool help = false;                         // --help: print the usage and nothing else
  bool version = false;                      // --version: print the version and nothing else

  // A table of states: a list or a range on either axis.
  bool Table() const { return mode == EosMode::kStates && (density.range || temperature.range); }
  // The request of the state at the given values, the material as given.
  EosRequest StateAt(long double rho, long double t) const { return {material, rho, t}; }
};

struct ParsedEosArguments {
  EosArguments request;
  std::string error;  // empty when the arguments are good
};

// The names under which the library's reasons show the command's options.
const EosNames& EosCommandNames();

// The usage text of `tfion eos`, ending in a newline.
std::string EosUsage();

// Reads the arguments that follow "eos" with the one option reader: the
// options, the one material, and what goes with what. Every refusal is one
// line, bytes of the arguments that are not printable shown escaped. The
// numbers of the lists are read (as the cell's are); whether the library
// takes the material and the states is CheckEosStates's to say.
ParsedEosArguments ParseEosArguments(const std::vector<std::string>& args);

}  // namespace tfion
