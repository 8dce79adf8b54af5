// The text form of a cell's report read back for the end-to-end tests: one
// quantity a line, its label padded to 11 columns, the pressure's second
// line (in GPa) told apart from the first.
#pragma once

#include <map>
#include <sstream>
#include <string>

namespace tfion::testing {

// The report's lines as label -> value (a second P line is "P GPa").
inline std::map<std::string, std::string> CellReportLines(const std::string& text) {
  std::map<std::string, std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::string label = line.substr(0, 11);
    label.erase(label.find_last_not_of(' ') + 1);
    if (lines.count(label) > 0) label += " GPa";
    lines[label] = line.substr(11);
  }
  return lines;
}

}  // namespace tfion::testing
