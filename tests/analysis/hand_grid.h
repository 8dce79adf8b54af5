// Hand-made grids for the analysis tests: a RunState whose x and FI arrays
// hold chosen values, so that sums and products come out exact.
#pragma once

#include <string>
#include <vector>

#include "state/run_state.h"

namespace tfion::testing {

// Fills x and FI (elements 0..n, n = values.size() - 1) with the values given.
inline void FillGrid(RunState& run, const std::vector<float>& x, const std::vector<float>& fi) {
  run.x.Create(static_cast<int>(x.size()) - 1);
  run.FI.Create(static_cast<int>(fi.size()) - 1);
  for (std::size_t j = 0; j < x.size(); ++j) run.x.Write(static_cast<Ext>(j), x[j]);
  for (std::size_t j = 0; j < fi.size(); ++j) run.FI.Write(static_cast<Ext>(j), fi[j]);
}

// The lines of a redirected output, without their CR LF ends.
inline std::vector<std::string> OutputLines(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = out.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(out.substr(at, end - at));
  }
  if (at < out.size()) lines.push_back(out.substr(at));
  return lines;
}

}  // namespace tfion::testing
