// The classic scheme of `tfion solve --method classic` against the dialogue
// itself: the radii the command reports are typed into the real dialogue
// through redirected input, and the numbers the dialogue then prints (the
// last f(0), x0, r0, the electron count, Ef and <r>) must read exactly as
// the command printed them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace tfion {
namespace {

// The command's text form as label -> the first word of its value.
std::map<std::string, std::string> ReportFields(const std::string& report,
                                                std::vector<std::string>* radii) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string label, value;
    words >> label >> value;
    fields[label] = value;
    if (label == "radii") {
      radii->push_back(value);
      while (words >> value) radii->push_back(value);
    }
  }
  return fields;
}

// The number item that follows `tag` on a line of the dialogue's output,
// without the blank of its sign position: the text up to the next blank.
std::string NumberAfter(const std::string& line, const std::string& tag) {
  const std::size_t at = line.find(tag);
  if (at == std::string::npos) return "<no " + tag + ">";
  std::size_t start = at + tag.size();
  if (start < line.size() && line[start] == ' ') ++start;
  const std::size_t end = line.find_first_of(" \r", start);
  return line.substr(start, end - start);
}

// The dialogue's output lines (CR LF ends) that start with `start`.
std::vector<std::string> LinesStarting(const std::string& out, const std::string& start) {
  std::vector<std::string> found;
  std::size_t at = 0;
  while (at < out.size()) {
    std::size_t end = out.find("\r\n", at);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(at, end - at);
    if (line.compare(0, start.size(), start) == 0) found.push_back(line);
    at = end + 2;
  }
  return found;
}

struct IonGrid {
  const char* z;
  const char* n;
  const char* np;
};

TEST(ClassicSchemeAgainstTheDialogue, TheDialoguePrintsTheCommandsNumbersForTheSameRadii) {
  const IonGrid cases[] = {
      {"10", "9", "500"},   {"10", "9", "2000"}, {"26", "20", "500"},
      {"80", "40", "2000"}, {"92", "1", "500"},  {"3", "2.5", "2000"},
  };
  const std::string dir = testing::MakeTempDir();
  for (const IonGrid& c : cases) {
    SCOPED_TRACE(std::string(c.z) + " " + c.n + " NP " + c.np);
    const testing::BinaryRun command =
        testing::RunBinary("", dir, {}, {"solve", c.z, c.n, "--method", "classic", "--np", c.np});
    ASSERT_EQ(command.exitCode, 0) << command.err;
    std::vector<std::string> radii;
    std::map<std::string, std::string> report = ReportFields(command.out, &radii);
    ASSERT_GE(radii.size(), 3u) << command.out;
    EXPECT_EQ(radii.back(), "-1");

    std::string input = std::string(c.z) + "\r\n" + c.n + "\r\n" + c.np + "\r\n";
    for (const std::string& radius : radii) input += radius + "\r\n";
    input += "0\r\n0\r\nn\r\n";  // m, no particular values, no file
    const testing::BinaryRun dialogue = testing::RunBinary(input, dir);
    ASSERT_EQ(dialogue.exitCode, 0);
    const std::string& out = dialogue.out;

    const std::vector<std::string> passes = LinesStarting(out, "f(0)=");
    ASSERT_FALSE(passes.empty()) << out;
    EXPECT_EQ(std::to_string(passes.size()), report["passes"]);
    EXPECT_EQ(NumberAfter(passes.back(), "f(0)="), report["f(0)"]);
    const std::vector<std::string> radius = LinesStarting(out, "x0=");
    ASSERT_EQ(radius.size(), 1u) << out;
    EXPECT_EQ(NumberAfter(radius[0], "x0="), report["x0"]);
    EXPECT_EQ(NumberAfter(radius[0], "r0="), report["r0"]);
    const std::vector<std::string> count = LinesStarting(out, "Integral dens.carga=");
    ASSERT_EQ(count.size(), 1u) << out;
    EXPECT_EQ(NumberAfter(count[0], "Integral dens.carga="), report["electrons"]);
    const std::vector<std::string> energy = LinesStarting(out, "Ef=");
    ASSERT_EQ(energy.size(), 1u) << out;
    EXPECT_EQ(NumberAfter(energy[0], "Ef="), report["Ef"]);
    const std::vector<std::string> mean = LinesStarting(out, "radio medio del atomo <r>=");
    ASSERT_EQ(mean.size(), 1u) << out;
    EXPECT_EQ(NumberAfter(mean[0], "radio medio del atomo <r>="), report["<r>"]);
    // The run ended as a user's would: the file question answered, nothing after.
    EXPECT_NE(out.find("(s/n) [n]? n"), std::string::npos);
  }
  rmdir(dir.c_str());
}

}  // namespace
}  // namespace tfion
