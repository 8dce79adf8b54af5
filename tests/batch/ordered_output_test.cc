// The ordered output: one stream of events shows which writes happen when.
#include "batch/ordered_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tfion {
namespace {

// Records what OrderedOutput sends to its two sinks, in one list, so the tests can see the order
// across both streams and how rows are grouped into writes. The sinks capture this, so a Recorder
// must stay in place for as long as its output is used.
struct Recorder {
  std::vector<std::string> writes;  // "out:..." or "err:..."
  OrderedOutput Output(std::string header) {
    return OrderedOutput(
        std::move(header),
        [this](std::string_view s) { writes.push_back("out:" + std::string(s)); },
        [this](std::string_view s) { writes.push_back("err:" + std::string(s)); });
  }
};

TEST(OrderedOutput, AMessageFollowsTheRowsBeforeItAndRowsWaitForTheEnd) {
  Recorder r;
  OrderedOutput output = r.Output("h\n");
  output.Row("1\n");
  output.Row("2\n");
  output.Message("bad 3\n");
  output.Row("4\n");
  // The header waits with the first rows, and the message forces all three out in one write before
  // its own. Row 4 is still held.
  EXPECT_EQ(r.writes, (std::vector<std::string>{"out:h\n1\n2\n", "err:bad 3\n"}));
  output.Flush();
  output.Flush();  // nothing left: no empty write
  EXPECT_EQ(r.writes.back(), "out:4\n");
  EXPECT_EQ(r.writes.size(), 3u);
}

TEST(OrderedOutput, ManyRowsGoOutInPiecesOfAboutSixtyFourKilobytes) {
  Recorder r;
  OrderedOutput output = r.Output("");
  const std::string row(100, 'x');
  for (int i = 0; i < 2000; ++i) output.Row(row);  // 200,000 bytes
  output.Flush();
  // Rows of 100 bytes first reach 65,536 at row 656, or 65,600 bytes. Three such writes make
  // 196,800, and Flush sends the last 3,200.
  ASSERT_EQ(r.writes.size(), 4u);
  std::size_t total = 0;
  // The 4 is the length of the "out:" prefix.
  for (const std::string& w : r.writes) total += w.size() - 4;
  EXPECT_EQ(total, 200000u);
  EXPECT_GE(r.writes[0].size() - 4, 65536u);
  EXPECT_LT(r.writes[0].size() - 4, 65536u + row.size());
}

TEST(OrderedOutput, AHeaderAloneIsWrittenAtTheEnd) {
  Recorder r;
  r.Output("h\n").Flush();
  EXPECT_EQ(r.writes, (std::vector<std::string>{"out:h\n"}));
}

}  // namespace
}  // namespace tfion
