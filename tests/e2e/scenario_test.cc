// End-to-end scenarios: each file under tests/e2e/scenarios holds the answers
// typed (CR LF line ends) and the exact bytes the program must write, and is
// run through the real binary with standard input and output redirected.
//
// A scenario file is a description followed by sections, each opened by a
// line that starts with "@@ ":
//   @@ input           the bytes given as standard input
//   @@ output          the exact bytes expected on standard output
//   @@ file NAME       the exact bytes expected in the file NAME of the
//                      working directory ("<missing>" when it must not exist)
//   @@ existing NAME   a file placed in the working directory before the run
//   @@ env NAME=VALUE  an environment variable for the run (no body)
//   @@ exit N          the expected exit code (no body; 0 when absent)
// Section bodies are taken byte for byte. The one normalisation: in a file
// section whose first line starts with "##-##-####    ##:##:##", the date and
// time that the program wrote there are masked the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace tfion::testing {
namespace {

struct Scenario {
  std::string name;
  std::string input;
  std::string output;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> existing;
  std::vector<std::string> env;
  int exitCode = 0;
};

Scenario ParseScenario(const std::filesystem::path& path) {
  Scenario scenario;
  scenario.name = path.stem().string();
  const std::string bytes = ReadFileBytes(path.string());
  std::string* body = nullptr;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    end = end == std::string::npos ? bytes.size() : end + 1;
    std::string line = bytes.substr(at, end - at);
    if (line.rfind("@@ ", 0) == 0) {
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      const std::string header = line.substr(3);
      const std::string word = header.substr(0, header.find(' '));
      const std::string rest = header.size() > word.size() ? header.substr(word.size() + 1) : "";
      body = nullptr;
      if (word == "input") body = &scenario.input;
      if (word == "output") body = &scenario.output;
      if (word == "file") body = &scenario.files[rest];
      if (word == "existing") body = &scenario.existing[rest];
      if (word == "env") scenario.env.push_back(rest);
      if (word == "exit") scenario.exitCode = std::stoi(rest);
    } else if (body != nullptr) {
      body->append(line);
    }
    at = end;
  }
  return scenario;
}

// Masks the date and time at the start of a results file's title line.
std::string MaskTimeStamp(std::string text) {
  for (std::size_t n : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u, 14u, 15u, 17u, 18u, 20u, 21u}) {
    if (n < text.size() && text[n] >= '0' && text[n] <= '9') text[n] = '#';
  }
  return text;
}

std::vector<std::filesystem::path> ScenarioFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TFION_SOURCE_DIR) +
                                                               "/tests/e2e/scenarios")) {
    if (entry.path().extension() == ".scn") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ScenarioTest : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(ScenarioTest, WritesExactlyTheExpectedBytes) {
  const Scenario scenario = ParseScenario(GetParam());
  const std::string dir = MakeTempDir();
  for (const auto& [name, contents] : scenario.existing) {
    std::ofstream(dir + "/" + name, std::ios::binary) << contents;
  }
  const BinaryRun run = RunBinary(scenario.input, dir, scenario.env);
  EXPECT_EQ(run.out, scenario.output);
  EXPECT_EQ(run.exitCode, scenario.exitCode);
  EXPECT_EQ(run.err, "");  // the dialogue writes nothing on standard error
  for (const auto& [name, expected] : scenario.files) {
    std::string actual = ReadFileBytes(dir + "/" + name);
    if (expected.rfind("##-##-####    ##:##:##", 0) == 0) actual = MaskTimeStamp(actual);
    EXPECT_EQ(actual, expected) << "file " << name;
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(ScenarioFiles()),
                         [](const auto& param) { return param.param.stem().string(); });

}  // namespace
}  // namespace tfion::testing
