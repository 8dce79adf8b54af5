// The library's version is the project's, in the header's macros and at run time.
#include <tfion/version.h>

#include <gtest/gtest.h>

#include <string>

namespace tfion {
namespace {

TEST(Version, IsTheProjectsInTheHeaderAndTheLibrary) {
  EXPECT_EQ(std::string(Version()), TFION_PROJECT_VERSION);
  EXPECT_EQ(std::string(TFION_VERSION_STRING), TFION_PROJECT_VERSION);
  const std::string parts = std::to_string(TFION_VERSION_MAJOR) + "." +
                            std::to_string(TFION_VERSION_MINOR) + "." +
                            std::to_string(TFION_VERSION_PATCH);
  EXPECT_EQ(parts, TFION_PROJECT_VERSION);
}

}  // namespace
}  // namespace tfion
