// What the fuzz targets share: the fuzzer's bytes cut into command-line
// arguments at NUL bytes, and the checks that end the run with abort() (a
// crash the fuzzer reports) when a promise of the code is broken.
// Header-only, like the targets' own code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tfion::testing {

inline void FuzzCheck(bool condition) {
  if (!condition) std::abort();
}

// A refusal as a person reads it: one line of printable ASCII, at most 240
// bytes (a few terminal lines), and not empty unless `mayBeEmpty`.
inline void FuzzCheckReason(const std::string& reason, bool mayBeEmpty = false) {
  FuzzCheck((mayBeEmpty || !reason.empty()) && reason.size() <= 240);
  for (const char c : reason) FuzzCheck(c >= 0x20 && c < 0x7F);
}

// The bytes as arguments: a NUL starts the next one; at most 64.
inline std::vector<std::string> FuzzArguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t k = 0; k < size && arguments.size() < 64; ++k) {
    if (data[k] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[k]);
    }
  }
  return arguments;
}

}  // namespace tfion::testing
