// The --critical-point mode of `tfion eos`: the library's critical point of
// the material's liquid-vapour region, as text or JSON. A material the
// library refuses is a usage fault (exit 2); one without a loop (as with
// --no-bonding) has no solution (exit 1).
#include <tfion/hugoniot.h>

#include "command/eos_modes.h"
#include "writers/hugoniot_report.h"

namespace tfion {

ExitStatus EosCriticalPointMode(const EosArguments& request, const BatchStreams& streams) {
  const CriticalPoint critical = SolveCriticalPoint(request.material, EosCommandNames());
  if (critical.status == Status::kBadInput || critical.status == Status::kOutOfRange) {
    return RefuseEos(streams, critical.reason);
  }
  if (critical.status != Status::kOk) {
    streams.err("tfion eos: no solution: " + critical.reason + "\n");
    return kExitFailed;
  }
  const int digits = request.digits > 0 ? request.digits : 17;
  streams.out(request.format == EosFormat::kJson ? CriticalPointJson(critical, digits)
                                                 : CriticalPointText(critical, digits));
  return kExitOk;
}

}  // namespace tfion
