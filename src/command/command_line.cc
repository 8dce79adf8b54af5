// Recognising the options and command words, and the texts they print.
#include "command/command_line.h"

#include "command/refusal_line.h"
#include "command/version.h"
#include "core/exit_status.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

// Every refusal is one line that names the argument and where to read about
// the right ones.
int Refuse(ByteSink& err, const std::string& what) {
  err.Write(RefusalLine("tfion", what));
  return kExitBadInput;
}

// An option that prints a text stands alone.
int Print(const std::vector<std::string>& args, std::string_view text, ByteSink& out,
          ByteSink& err) {
  if (args.size() > 1) {
    return Refuse(err, "unexpected argument " + QuoteInput(args[1]) + " after " + args[0]);
  }
  out.Write(text);
  return kExitOk;
}

}  // namespace

std::string UsageText() {
  return "Usage: tfion\n"
         "       tfion solve Z N [--digits D] [--format text|json]\n"
         "       tfion solve Z N --method classic|both [--np NP]\n"
         "       tfion solve --batch FILE|- [--jobs N] [--format csv|json]\n"
         "       tfion cell Z --density RHO --mass A [--temperature T] [--format json]\n"
         "       tfion cell Z --radius R [--temperature T]\n"
         "       tfion eos MATERIAL --density RHO --temperature T [--format json]\n"
         "       tfion eos MATERIAL --reference | --critical-point | --hugoniot\n"
         "       tfion eos MATERIAL --sesame FILE\n"
         "       tfion [solve|cell|eos] --help | --version\n"
         "\n"
         "Without arguments, tfion starts the dialogue of the Thomas-Fermi model of a\n"
         "positive ion: it asks for the nuclear charge Z, the number of electrons N and\n"
         "the number of grid intervals, then for trial boundary radii until f(0) = 1,\n"
         "and prints the electron count, the summary, particular values and the mean\n"
         "radius; it can write the whole table to a file. With standard input and\n"
         "output redirected it runs as a batch; each answer then ends in CR LF.\n"
         "\n"
         "tfion solve Z N solves the ion with nuclear charge Z and N electrons at once\n"
         "(0 < N <= Z) and prints x0, r0, -phi'(0), Ef, the electron count, <r> and E to\n"
         "sixteen digits, or as JSON; --method classic solves it with the dialogue's\n"
         "own scheme on NP grid intervals, --method both shows the two side by side;\n"
         "tfion solve --batch solves one ion a line of a file into CSV; tfion solve\n"
         "--help tells more.\n"
         "\n"
         "tfion cell Z solves the Thomas-Fermi atom in a cell of matter at a density\n"
         "(g/cm3, with the molar mass A in g/mol) or of a radius (bohr), at a\n"
         "temperature (eV): its chemical potential, mean ionisation Z* with More's fit\n"
         "beside it, pressure, energy, entropy and free energy; ranges FROM:TO:COUNT\n"
         "of density and temperature, and lists of them, give a table in CSV or JSON\n"
         "Lines and a plot; tfion cell --help tells more.\n"
         "\n"
         "tfion eos MATERIAL gives the equation of state of an element or a compound\n"
         "(Al, 13, CH, H2O) at a density (g/cm3) and a temperature (eV): the\n"
         "Thomas-Fermi electrons, the ions and a bonding correction, each part of P,\n"
         "E, F and S apart, with C_V, the sound speed and the Grueneisen coefficient;\n"
         "its reference data, tables over lists, the Hugoniot and SESAME files;\n"
         "tfion eos --help tells more.\n"
         "\n"
         "Options:\n"
         "  -h, --help     print this text and exit\n"
         "  --version      print the version and exit\n"
         "\n"
         "The manual page tfion(1) describes the dialogue, batch use and the files.\n";
}

std::string VersionText() { return "tfion " + std::string(kProgramVersion) + "\n"; }

std::optional<int> RunCommandLine(const std::vector<std::string>& args,
                                  std::span<const CommandWord> words, ByteSink& out,
                                  ByteSink& err) {
  if (args.empty()) return std::nullopt;
  const std::string& first = args[0];
  if (first == "--help" || first == "-h") return Print(args, UsageText(), out, err);
  if (first == "--version") return Print(args, VersionText(), out, err);
  for (const CommandWord& command : words) {
    if (first == command.word) return command.run({args.begin() + 1, args.end()});
  }
  if (!first.empty() && first[0] == '-') return Refuse(err, "unknown option " + QuoteInput(first));
  return Refuse(err, "unknown command " + QuoteInput(first));
}

}  // namespace tfion
