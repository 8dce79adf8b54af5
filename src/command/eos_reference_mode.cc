// The --reference mode: what the model takes for the material (its molar
// mass, reference density and bulk modulus, their source) and what it makes
// of it (the cohesive energy, beside the measured one).
#include <tfion/eos.h>

#include "command/eos_modes.h"
#include "writers/eos_report.h"

namespace tfion {

ExitStatus EosReferenceMode(const EosArguments& request, const BatchStreams& streams) {
  const MaterialReference reference = ReferenceOf(request.material, EosCommandNames());
  if (reference.status == Status::kBadInput || reference.status == Status::kOutOfRange) {
    return RefuseEos(streams, reference.reason);
  }
  if (reference.status != Status::kOk) {
    streams.err("tfion eos: no solution: " + reference.reason + "\n");
    return kExitFailed;
  }
  const int digits = request.digits > 0 ? request.digits : 17;
  streams.out(request.format == EosFormat::kJson ? EosReferenceJson(reference, digits)
                                                 : EosReferenceText(reference, digits));
  return kExitOk;
}

}  // namespace tfion
