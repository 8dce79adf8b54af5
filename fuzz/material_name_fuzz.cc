// Fuzz target for material names: any bytes read as a material. Nothing may
// crash or hang; a refusal is one printable line with no species; an
// accepted name has distinct species of known elements with positive finite
// counts, and its reference data are either absent (NaN) or positive.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "eos/material.h"
#include "support/fuzz_checks.h"

namespace {

using namespace tfion;
using testing::FuzzCheck;

bool AbsentOrPositive(long double x) { return std::isnan(x) || (x > 0.0L && std::isfinite(x)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const Material m = ReadMaterial(name);
  if (m.status != SolveStatus::kSolved) {
    FuzzCheck(m.status == SolveStatus::kBadInput);
    testing::FuzzCheckReason(m.reason);
    FuzzCheck(m.species.empty());
    return 0;
  }
  FuzzCheck(m.reason.empty());
  FuzzCheck(!m.species.empty());
  FuzzCheck(m.name.size() <= name.size());
  std::set<std::string> symbols;
  for (const Species& s : m.species) {
    FuzzCheck(s.z >= 1.0L && s.z <= 118.0L && s.z == std::floor(s.z));
    FuzzCheck(s.molarMass > 0.0L && s.count > 0.0L && std::isfinite(s.count));
    FuzzCheck(symbols.insert(s.symbol).second);
  }
  FuzzCheck(AbsentOrPositive(m.referenceDensity) && AbsentOrPositive(m.bulkModulus) &&
            AbsentOrPositive(m.cohesiveEnergy));
  // A source exactly when some reference value is built in.
  const bool none =
      std::isnan(m.referenceDensity) && std::isnan(m.bulkModulus) && std::isnan(m.cohesiveEnergy);
  FuzzCheck(none == m.source.empty());
  // The name as read gives the same material again.
  const Material again = ReadMaterial(m.name);
  FuzzCheck(again.status == SolveStatus::kSolved && again.species.size() == m.species.size());
  return 0;
}
