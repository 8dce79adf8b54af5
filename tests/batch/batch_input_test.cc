// Cutting a batch into numbered lines: the numbers count every line, blank
// and comment lines included; the input may arrive in pieces of any size;
// an over-long line is refused without being kept; a missing file and a
// directory are clear failures.
#include "batch/batch_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "support/run_binary.h"

namespace tfion {
namespace {

// Checks how raw bytes become numbered batch entries. Split takes a fresh splitter through its
// order of calls, Feed for the pieces, then Finish, then TakeEntries, and Describe flattens the
// entries into one string, so a single comparison covers line numbers, kinds, reasons and order.
// The splitting tests repeat an input at several piece sizes and expect the same string, so a
// result that depended on where a piece ends would show. ReadBatch is checked through the text it
// returns, which is empty on success.
std::vector<BatchEntry> Split(std::string_view bytes, std::size_t piece) {
  BatchSplitter splitter;
  // substr shortens the last piece to what is left. A piece of 0 would never advance, and empty
  // input makes no Feed call at all, only Finish.
  for (std::size_t at = 0; at < bytes.size(); at += piece) splitter.Feed(bytes.substr(at, piece));
  splitter.Finish();
  return splitter.TakeEntries();
}

std::string Describe(const std::vector<BatchEntry>& entries) {
  std::string text;
  for (const BatchEntry& entry : entries) {
    text += std::to_string(entry.lineNumber) + ":";
    if (entry.line.kind == BatchLine::Kind::kIon) {
      text += "ion ";
    } else {
      text += entry.line.reason + " ";
    }
  }
  return text;
}

TEST(BatchInputTest, NumbersEveryLineAndKeepsOnlyIonsAndBadLines) {
  const std::string input =
      "# Z N\n"
      "10 9\n"
      "\n"
      "10,8\r\n"
      "oops\n"
      "   # indented comment\n"
      "92 92";  // no final line feed
  const std::string expected = "2:ion 4:ion 5:expected two numbers, Z and N; found one 7:ion ";
  for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, input.size()}) {
    EXPECT_EQ(Describe(Split(input, piece)), expected) << "pieces of " << piece;
  }
}

TEST(BatchInputTest, AByteOrderMarkAtTheStartIsSkippedAndNowhereElse) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {mark + "10 9\n10 8\n", "1:ion 2:ion "},
      {mark + "# Z N\r\n10 9\r\n", "2:ion "},
      {mark, ""},
      // Only the mark whole, and only at the very start, is skipped.
      {"10 9\n" + mark + "10 8\n", "1:ion 2:Z is not a number: '\\xEF\\xBB\\xBF10' "},
      {mark + mark + "10 9\n", "1:Z is not a number: '\\xEF\\xBB\\xBF10' "},
      {"\xEF\xBB"
       "10 9\n",
       "1:Z is not a number: '\\xEF\\xBB10' "},
      {"\xEF\xBB", "1:expected two numbers, Z and N; found one "},
  };
  for (const auto& c : cases) {
    // At one or two bytes a piece, the three-byte mark spans several Feed calls, so a partial
    // match has to be remembered between them. The input that ends after two bytes of the mark
    // must still give those bytes back as a line with one field.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{4096}}) {
      EXPECT_EQ(Describe(Split(c.input, piece)), c.expected)
          << ::testing::PrintToString(c.input) << " in pieces of " << piece;
    }
  }
}

TEST(BatchInputTest, AnOverLongLineIsOneBadLineAndTheNextLinesGoOn) {
  const std::string longLine(kMaxBatchLineLength + 1, '1');
  // The second long line has no line feed, so the end of the input must also yield exactly one
  // refusal.
  const std::string input = "10 9\n" + longLine + "\n" + "10 8\n" + longLine;
  const std::string reason =
      "the line is longer than " + std::to_string(kMaxBatchLineLength) + " bytes";
  for (const std::size_t piece : {std::size_t{3}, std::size_t{4096}}) {
    EXPECT_EQ(Describe(Split(input, piece)), "1:ion 2:" + reason + " 3:ion 4:" + reason + " ");
  }
  // Exactly at the limit is still a line.
  const std::string atLimit = "10 9" + std::string(kMaxBatchLineLength - 4, ' ');
  // "10 9" takes 4 bytes, so the padding brings the line to exactly kMaxBatchLineLength.
  EXPECT_EQ(Describe(Split(atLimit, 5)), "1:ion ");
}

TEST(BatchInputTest, AnEmptyInputHasNoEntries) {
  EXPECT_EQ(Describe(Split("", 1)), "");
  EXPECT_EQ(Describe(Split("\n\n# only comments\n", 1)), "");
}

TEST(BatchInputTest, ReadsAFileAndRefusesAMissingOneAndADirectory) {
  const std::string dir = testing::MakeTempDir();
  const std::string path = dir + "/ions.txt";
  std::ofstream(path) << "1 1\n2 1\n";
  std::vector<BatchEntry> entries;
  EXPECT_EQ(ReadBatch(path, entries), "");
  EXPECT_EQ(Describe(entries), "1:ion 2:ion ");
  EXPECT_EQ(ReadBatch(dir + "/none.txt", entries),
            "cannot open " + dir + "/none.txt: No such file or directory");
  // Opening a directory for reading can succeed on Linux and only the read fails, hence "cannot
  // read" here and "cannot open" above.
  EXPECT_EQ(ReadBatch(dir, entries), "cannot read " + dir + ": Is a directory");
  unlink(path.c_str());
  rmdir(dir.c_str());
}

TEST(BatchInputTest, StandardInputIsNamedAsSuch) {
  EXPECT_EQ(BatchSourceName("-"), "standard input");
  EXPECT_EQ(BatchSourceName("ions.txt"), "ions.txt");
}

}  // namespace
}  // namespace tfion
