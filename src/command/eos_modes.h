// The modes of `tfion eos`, one function each in a file of its own: the
// states (one or a table), the reference data, the critical point, the
// Hugoniot, the SESAME file and a table's plot. Each writes its answer and
// gives the exit status (2 for input refused before any work, 1 where no
// solution is found).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <tfion/eos.h>
#include <tfion/hugoniot.h>

#include "command/batch_streams.h"
#include "command/eos_arguments.h"
#include "core/exit_status.h"
#include "files/file_system.h"

namespace tfion {

// A refusal of the arguments: one line on standard error pointing to the
// help, exit status 2.
ExitStatus RefuseEos(const BatchStreams& streams, std::string_view reason);

// One state, printed only once it is solved.
ExitStatus EosStateMode(const EosArguments& request, const BatchStreams& streams);

// A table of the lists' states, streamed as they are solved (to --output
// FILE, written whole at the end, when one is given), and its plot.
ExitStatus EosTableMode(const EosArguments& request, FileSystem& files,
                        const BatchStreams& streams);

// --reference: the material's reference data and the model's cohesive energy.
ExitStatus EosReferenceMode(const EosArguments& request, const BatchStreams& streams);

// --critical-point.
ExitStatus EosCriticalPointMode(const EosArguments& request, const BatchStreams& streams);

// The names of the Hugoniot's options in the library's reasons.
const HugoniotNames& HugoniotCommandNames();

// The Hugoniot's request from the command's options (the library's defaults
// where none is given).
HugoniotRequest HugoniotRequestOf(const EosArguments& request);

// --hugoniot, with its rows to standard output or --output and its --plot.
ExitStatus EosHugoniotMode(const EosArguments& request, FileSystem& files,
                           const BatchStreams& streams);

// --sesame FILE.
ExitStatus EosSesameMode(const EosArguments& request, FileSystem& files,
                         const BatchStreams& streams);

// The table's --plot: "" when it can be drawn, else the refusal, given
// before any state is solved.
std::string CheckEosTablePlot(const EosArguments& request);

// The table's plot from its states (density outer, temperature inner, a
// state not solved with a status other than kOk), written whole to
// request.plotPath; "" or the reason it could not be written.
std::string WriteEosTablePlot(const EosArguments& request, const std::vector<EosState>& states,
                              FileSystem& files);

}  // namespace tfion
