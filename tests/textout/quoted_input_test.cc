// Quoted input: whatever bytes an argument holds, the quote is one short
// printable line.
#include "textout/quoted_input.h"

#include <gtest/gtest.h>

#include <string>

namespace tfion {
namespace {

TEST(QuoteInputTest, KeepsPrintableTextAndEscapesEverythingElse) {
  EXPECT_EQ(QuoteInput("abc"), "'abc'");
  EXPECT_EQ(QuoteInput("a\tb\x7F\\"), "'a\\x09b\\x7F\\\\'");
  EXPECT_EQ(QuoteInput("it's\n\xC3\xA9"), "'it\\'s\\x0A\\xC3\\xA9'");
  EXPECT_EQ(QuoteInput(std::string("a\0b", 3)), "'a\\x00b'");
}

TEST(QuoteInputTest, CutsLongTextAfterTheLimit) {
  EXPECT_EQ(QuoteInput(std::string(50, 'x'), 40), "'" + std::string(40, 'x') + "'...");
  EXPECT_EQ(QuoteInput(std::string(40, 'x'), 40), "'" + std::string(40, 'x') + "'");
}

}  // namespace
}  // namespace tfion
