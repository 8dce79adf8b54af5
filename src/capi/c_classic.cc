// The classic scheme and the version from C: the scheme's singles copied
// into the C struct and as many of its passes as the caller's buffer holds.
#include <tfion/c.h>
#include <tfion/classic.h>
#include <tfion/version.h>

#include <algorithm>

#include "capi/c_call.h"

extern "C" {

tfion_classic_settings tfion_classic_default_settings(void) noexcept {
  const tfion::ClassicSettings settings;
  return tfion_classic_settings{settings.intervals, static_cast<double>(settings.start)};
}

int tfion_classic_scheme(const char* z, const char* n, const tfion_classic_settings* settings,
                         tfion_classic* result, tfion_classic_pass* passes, size_t passes_size,
                         char* reason, size_t reason_size) noexcept {
  using namespace tfion;
  return CCall(reason, reason_size, [&] {
    if (z == nullptr || n == nullptr) {
      return Finish(Status::kBadInput, z == nullptr ? "Z is a null pointer" : "N is a null pointer",
                    reason, reason_size);
    }
    if (passes == nullptr && passes_size > 0) {
      return Finish(Status::kBadInput, "the passes are a null pointer", reason, reason_size);
    }
    ClassicSettings own;
    if (settings != nullptr) {
      own.intervals = settings->intervals;
      own.start = Wide(settings->start);
    }
    const ClassicSchemeResult run = SolveClassicScheme(z, n, own);
    if (run.status != Status::kOk) return Finish(run.status, run.reason, reason, reason_size);
    const std::size_t written = std::min(passes_size, run.passes.size());
    for (std::size_t i = 0; i < written; ++i) passes[i] = {run.passes[i].x0, run.passes[i].f0};
    if (result != nullptr) {
      *result = tfion_classic{run.z,  run.n,          run.intervals,    run.k,
                              run.f0, run.x0,         run.r0,           run.electrons,
                              run.ef, run.meanRadius, run.passes.size()};
    }
    return Finish(Status::kOk, "", reason, reason_size);
  });
}

const char* tfion_version(void) noexcept { return tfion::Version(); }

}  // extern "C"
