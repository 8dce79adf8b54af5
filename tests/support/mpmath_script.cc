// The script and its input go through temporary files, so that no quoting of
// the shell can change them; the numbers come back as decimal text that
// strtold rounds to the nearest long double.
#include "support/mpmath_script.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/run_binary.h"

namespace tfion::testing {

// Finds a Python that can import mpmath, runs a script with it through the shell and turns the
// printed lines into numbers. MpmathNumbers calls RunMpmath, which asks MpmathPython for the
// interpreter; without one, or after a failed run, the result is empty. The probe runs once per
// process, since its answer stays in a function-local static.
std::string MpmathPython() {
  static const std::string found = [] {
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
      const std::string command = std::string(candidate) + " -c 'import mpmath' >/dev/null 2>&1";
      if (std::system(command.c_str()) == 0) return std::string(candidate);
    }
    return std::string();
  }();
  return found;
}

std::vector<std::string> RunMpmath(const std::string& script, const std::string& input) {
  std::vector<std::string> lines;
  const std::string python = MpmathPython();
  if (python.empty()) return lines;
  const std::string dir = MakeTempDir();
  const std::string scriptPath = dir + "/reference.py";
  const std::string inputPath = dir + "/input.txt";
  // The unnamed stream is destroyed at the end of the statement, so the script is flushed and
  // closed before python opens it.
  std::ofstream(scriptPath) << script;
  std::ofstream(inputPath) << input;
  const std::string command = python + " " + scriptPath + " < " + inputPath;
  bool ok = false;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::string output;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ok = pclose(pipe) == 0;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
  }
  std::remove(scriptPath.c_str());
  std::remove(inputPath.c_str());
  // A directory can be removed only when empty, so its two files go first.
  std::remove(dir.c_str());
  if (!ok) lines.clear();
  return lines;
}

std::vector<std::vector<long double>> MpmathNumbers(const std::string& script,
                                                    const std::string& input) {
  std::vector<std::vector<long double>> rows;
  for (const std::string& line : RunMpmath(script, input)) {
    std::vector<long double> row;
    const char* p = line.c_str();
    for (;;) {
      char* end = nullptr;
      const long double value = std::strtold(p, &end);
      // strtold leaves end at p when it finds no number. "1.5 2" gives two values, and a blank
      // line an empty row, so rows still match lines.
      if (end == p) break;
      row.push_back(value);
      p = end;
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace tfion::testing
