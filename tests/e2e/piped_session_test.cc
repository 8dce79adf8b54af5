// The real binary driven over pipes, as another program would drive it:
// each prompt arrives before the next answer is sent, and an ending signal
// sent just before the input ends is a silent normal end.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "support/piped_binary.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

class PipedSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing::MakeTempDir(); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
};

TEST_F(PipedSessionTest, EachPromptArrivesBeforeTheNextAnswerIsSent) {
  testing::PipedBinary tfion(dir);
  tfion.Send("10\r\n9\r\n");
  // The banner, the first two questions with their answers and the third
  // question, while the answer to it has not been sent yet.
  const std::string expected =
      "Solucion del modelo Thomas Fermi para iones\r\n"
      "Velmoran    Mar-2003 v 2.1\r\n"
      "\r\n"
      "Carga nuclear  Z=? 10\r\n"
      "no. electrones (N<Z) N=? 9\r\n"
      "N\xA3mero de puntos [500]? ";
  EXPECT_TRUE(tfion.WaitForOutput(expected, 5000)) << tfion.Output();
  EXPECT_EQ(tfion.Output(), expected);
  tfion.Send("\r\n12.5\r\n");
  EXPECT_TRUE(tfion.WaitForOutput("x0=? ", 5000)) << tfion.Output();
  tfion.Send("-1\r\n0\r\n0\r\nn\r\n");
  EXPECT_EQ(tfion.Finish(), 0);
  EXPECT_NE(tfion.Output().find("anotar lista completa de valores calculados? (s/n) [n]? n\r\n"),
            std::string::npos)
      << tfion.Output();
}

// The signal goes out first and the input is closed right after it, many
// times over: whichever the program sees first, the signal came first, so
// the run ends silently, not with "Input past end of file".
TEST_F(PipedSessionTest, ATerminationJustBeforeTheEndOfInputIsASilentEnd) {
  for (int run = 0; run < 30; ++run) {
    SCOPED_TRACE(run);
    testing::PipedBinary tfion(dir);
    tfion.Send("10\r\n");
    // The wait for the second answer is reached (a fixed pause was too short
    // for a sanitizer build's start on a loaded machine, and the signal then
    // came before the handlers were there).
    ASSERT_TRUE(tfion.WaitForOutput("N=? ", 5000)) << tfion.Output();
    tfion.Signal(SIGTERM);
    tfion.CloseInput();
    EXPECT_EQ(tfion.Finish(), 0);
    EXPECT_EQ(tfion.Output().find("Input past end of file"), std::string::npos) << tfion.Output();
  }
}

}  // namespace
}  // namespace tfion
