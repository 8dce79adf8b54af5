// The installed headers as a user's compiler meets them: no compiler's
// builtins (a NaN is std::numeric_limits's), and the compiler's attributes
// only in export.h, which chooses them per compiler and per linkage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tfion {
namespace {

TEST(PublicHeaders, HoldNoCompilerBuiltins) {
  const std::filesystem::path folder = std::filesystem::path(TFION_SOURCE_DIR) / "include/tfion";
  int headers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string body = text.str();
    EXPECT_EQ(body.find("__builtin"), std::string::npos) << name;
    if (name != "export.h") {
      EXPECT_EQ(body.find("__attribute__"), std::string::npos) << name;
      EXPECT_EQ(body.find("__declspec"), std::string::npos) << name;
    }
    ++headers;
  }
  EXPECT_GT(headers, 0);
}

}  // namespace
}  // namespace tfion
