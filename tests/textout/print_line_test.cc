// Print line assembly on the three kinds of channel: the console on the
// screen model, the console with standard output redirected (exact bytes),
// and a channel with the results file's rules (no width).
#include "textout/print_line.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_session.h"
#include "support/memory_channel.h"

namespace tfion {
namespace {

using testing::FakeSession;
using testing::FakeSessionOptions;
using testing::MemoryChannel;

// Prints the same kinds of items to a screen console, a redirected console and a file-like memory
// channel, and compares what each one receives. The screen is checked through its rows, cursor and
// column, the other two as exact bytes with CR LF line ends. Both consoles break lines by an
// 80-column width test before an item, whereas the file channel has no width. Zones are 14 columns
// wide on all of them.
constexpr ItemSeparator kJoin = ItemSeparator::Join;
constexpr ItemSeparator kZone = ItemSeparator::NextZone;
constexpr ItemSeparator kEnd = ItemSeparator::EndLine;

// For an all-blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole row is
// erased.
std::string Trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// fake must stay declared before channel: members are initialised in that order, and channel
// refers to the console inside fake.
struct ScreenConsole {
  FakeSession fake{FakeSessionOptions{.stdoutRedirected = false}};
  OutputChannel& channel = fake.session.console;
  std::string Row(int row) const { return Trimmed(fake.screen.RowText(row)); }
};

// Bytes refers to the live text, so it shows all that has been printed up to the moment it is
// read.
struct RedirectedConsole {
  FakeSession fake{FakeSessionOptions{.stdoutRedirected = true}};
  OutputChannel& channel = fake.session.console;
  const std::string& Bytes() const { return fake.out.text; }
};

// The free-form item of 14 characters, the widest a number item gets.
constexpr float kWidestNumber = -12345678.0f;  // "-1.234568E+07 "

// "x0=" and " 5.5 " take 8 columns, so the zone separator adds 6 blanks to reach column 14. A
// number brings its own trailing blank, which is why the second line end comes after a blank.
void PrintTheCoordinates(OutputChannel& channel) {
  PrintText(channel, "x0=", kJoin);
  PrintNumber(channel, 5.5f, kZone);
  PrintText(channel, "r0=", kJoin);
  PrintNumber(channel, 1.234567f, kEnd);
}

TEST(PrintLine, JoinsItemsAndAdvancesToTheNextZoneOnTheConsole) {
  ScreenConsole screen;
  PrintTheCoordinates(screen.channel);
  // The untrimmed row is compared because the blank after the last number, column 27, would be
  // lost by Row.
  EXPECT_EQ(screen.fake.screen.RowText(0).substr(0, 27), "x0= 5.5       r0= 1.234567 ");
  EXPECT_EQ(screen.Row(1), "");
  EXPECT_EQ(screen.fake.screen.CursorRow(), 1);
  EXPECT_EQ(screen.channel.Column(), 0);

  RedirectedConsole redirected;
  PrintTheCoordinates(redirected.channel);
  EXPECT_EQ(redirected.Bytes(), "x0= 5.5       r0= 1.234567 \r\n");
}

// The trailing blank counts in the width test: 66 + 14 = 80 still fits, 67 + 14 = 81 does not,
// though the visible digits would end at column 80.
TEST(PrintLine, WidestNumberFitsAtColumn66AndMovesToANewLineAt67) {
  for (int column : {66, 67}) {
    const std::string before(static_cast<std::size_t>(column), 'a');
    const bool fits = column == 66;

    ScreenConsole screen;
    PrintText(screen.channel, before, kJoin);
    PrintNumber(screen.channel, kWidestNumber, kJoin);
    if (fits) {
      EXPECT_EQ(screen.Row(0), before + "-1.234568E+07");
      EXPECT_EQ(screen.fake.screen.CursorRow(), 0);
      EXPECT_EQ(screen.channel.Column(), 80);  // waiting after the 80th column
    } else {
      EXPECT_EQ(screen.Row(0), before);
      EXPECT_EQ(screen.Row(1), "-1.234568E+07");
      EXPECT_EQ(screen.channel.Column(), 14);
    }

    RedirectedConsole redirected;
    PrintText(redirected.channel, before, kJoin);
    PrintNumber(redirected.channel, kWidestNumber, kEnd);
    EXPECT_EQ(redirected.Bytes(), before + (fits ? "" : "\r\n") + "-1.234568E+07 \r\n");
  }
}

// Filling the 80th column does not move the cursor down at once; it waits there, so the line end
// that follows starts row 1 and leaves no empty row between.
TEST(PrintLine, EightyCharactersAndALineEndMakeOneScreenRow) {
  const std::string full(80, 'w');
  ScreenConsole screen;
  PrintText(screen.channel, full, kEnd);
  PrintText(screen.channel, "next", kEnd);
  EXPECT_EQ(screen.Row(0), full);
  EXPECT_EQ(screen.Row(1), "next");
  EXPECT_EQ(screen.fake.screen.CursorRow(), 2);

  // An item after 80 raw characters: the width test's line end is the only one.
  ScreenConsole raw;
  PrintRaw(raw.channel, full);
  EXPECT_EQ(raw.channel.Column(), 80);
  PrintText(raw.channel, "next", kEnd);
  EXPECT_EQ(raw.Row(1), "next");

  RedirectedConsole redirected;
  PrintText(redirected.channel, full, kEnd);
  PrintText(redirected.channel, "next", kEnd);
  EXPECT_EQ(redirected.Bytes(), full + "\r\nnext\r\n");
}

// A text of more than 80 characters fits on no line, so a line end before it would gain nothing
// and it starts where the column stands.
TEST(PrintLine, TextLongerThanALineIsNotPrecededByALineEnd) {
  const std::string longText = std::string(80, 'L') + "tail";
  ScreenConsole screen;
  PrintText(screen.channel, longText, kEnd);
  EXPECT_EQ(screen.Row(0), std::string(80, 'L'));
  EXPECT_EQ(screen.Row(1), "tail");
  EXPECT_EQ(screen.fake.screen.CursorRow(), 2);

  ScreenConsole midLine;
  PrintText(midLine.channel, "ab", kJoin);
  PrintText(midLine.channel, longText, kJoin);
  // The screen itself wraps: 2 + 78 characters fill row 0 and the last two L go to row 1 with the
  // tail. Redirected output gets no line end at that place.
  EXPECT_EQ(midLine.Row(0), "ab" + std::string(78, 'L'));
  EXPECT_EQ(midLine.Row(1), "LLtail");

  RedirectedConsole redirected;
  PrintText(redirected.channel, "ab", kJoin);
  PrintText(redirected.channel, longText, kEnd);
  EXPECT_EQ(redirected.Bytes(), "ab" + longText + "\r\n");
}

// No screen shows these bytes, yet the console breaks the line as if one did. At column 80 the
// empty item adds no line end, and "z" would be the 81st character, so CR LF comes before it.
TEST(PrintLine, WidthTestCountsWithTheScreenWidthWhenRedirected) {
  RedirectedConsole redirected;
  PrintText(redirected.channel, std::string(70, 'a'), kJoin);
  PrintText(redirected.channel, "0123456789", kJoin);  // fits exactly: 70 + 10 = 80
  PrintText(redirected.channel, "", kJoin);            // an empty item always passes
  PrintText(redirected.channel, "z", kEnd);
  EXPECT_EQ(redirected.Bytes(), std::string(70, 'a') + "0123456789\r\nz\r\n");
}

// Column 14 is already the start of a zone and still moves on a whole zone, to 28. From 55 one
// blank reaches 56, the last zone start a separator can move to. From 56 on the next start would
// be 70, where fewer than 14 columns remain, so the line ends instead.
TEST(PrintLine, ZoneSeparatorOnTheConsoleWritesBlanksUntilTheZonesRunOut) {
  struct ZoneCase {
    int column;
    std::string after;  // what follows the item and precedes "|"
  };
  const ZoneCase cases[] = {
      {0, std::string(14, ' ')},
      {14, std::string(14, ' ')},
      {28, std::string(14, ' ')},
      {55, " "},
      {56, "\r\n"},
      {60, "\r\n"},
      {79, "\r\n"},
  };
  for (const ZoneCase& c : cases) {
    const std::string item(static_cast<std::size_t>(c.column), 'c');
    RedirectedConsole redirected;
    PrintText(redirected.channel, item, kZone);
    PrintText(redirected.channel, "|", kJoin);
    EXPECT_EQ(redirected.Bytes(), item + c.after + "|") << c.column;

    ScreenConsole screen;
    PrintText(screen.channel, item, kZone);
    PrintText(screen.channel, "|", kJoin);
    if (c.after == "\r\n") {
      EXPECT_EQ(screen.Row(0), item) << c.column;
      EXPECT_EQ(screen.Row(1), "|") << c.column;
    } else {
      // This branch reads the raw row, since the number of blanks before the bar is the point of
      // the case.
      EXPECT_EQ(screen.fake.screen.RowText(0).substr(0, item.size() + c.after.size() + 1),
                item + c.after + "|")
          << c.column;
    }
  }
}

// A full row and an exhausted zone both call for a new line; the bar on row 1, not row 2, shows
// that only one is made.
TEST(PrintLine, ZoneSeparatorAtTheEightiethColumnOnTheScreenEndsTheLineOnce) {
  ScreenConsole screen;
  PrintText(screen.channel, std::string(80, 'f'), kZone);
  PrintText(screen.channel, "|", kJoin);
  EXPECT_EQ(screen.Row(1), "|");
  EXPECT_EQ(screen.fake.screen.CursorRow(), 1);
}

// With no width there is always a next multiple of 14: 56 goes on to 70 where the console would
// end the line, and 200 goes to 210.
TEST(PrintLine, ZoneSeparatorInTheFileNeverRunsOut) {
  struct ZoneCase {
    int column;
    int blanks;
  };
  for (const ZoneCase c :
       {ZoneCase{28, 14}, ZoneCase{55, 1}, ZoneCase{56, 14}, ZoneCase{60, 10}, ZoneCase{200, 10}}) {
    MemoryChannel file;
    const std::string item(static_cast<std::size_t>(c.column), 'c');
    PrintText(file, item, kZone);
    EXPECT_EQ(file.bytes, item + std::string(static_cast<std::size_t>(c.blanks), ' ')) << c.column;
    EXPECT_EQ(file.Column(), c.column + c.blanks);
  }
}

// The first text ends at 10 and is filled to 14, the second ends at 22 and is filled to 28. In the
// wide case 75 + 14 + 300 characters stay on one line.
TEST(PrintLine, FileLinesAreZonedAndNeverBroken) {
  MemoryChannel file;
  PrintText(file, "0123456789", kZone);
  PrintText(file, "abcdefgh", kZone);
  PrintText(file, "end", kEnd);
  EXPECT_EQ(file.bytes, "0123456789    abcdefgh      end\r\n");

  MemoryChannel wide;
  PrintText(wide, std::string(75, 'a'), kJoin);
  PrintNumber(wide, kWidestNumber, kJoin);
  PrintText(wide, std::string(300, 'b'), kEnd);
  EXPECT_EQ(wide.bytes, std::string(75, 'a') + "-1.234568E+07 " + std::string(300, 'b') + "\r\n");
}

// The empty item writes exactly one line end in both places. At column 0 that leaves an empty
// line, after "abc" it just closes the line already begun.
TEST(PrintLine, EmptyTextWithLineEndWritesAnEmptyLineOnlyAtColumnZero) {
  RedirectedConsole redirected;
  PrintText(redirected.channel, "", kEnd);
  PrintText(redirected.channel, "abc", kJoin);
  PrintText(redirected.channel, "", kEnd);
  EXPECT_EQ(redirected.Bytes(), "\r\nabc\r\n");

  ScreenConsole screen;
  PrintText(screen.channel, "", kEnd);
  PrintText(screen.channel, "abc", kJoin);
  PrintText(screen.channel, "", kEnd);
  EXPECT_EQ(screen.Row(0), "");
  EXPECT_EQ(screen.Row(1), "abc");
  EXPECT_EQ(screen.fake.screen.CursorRow(), 2);

  MemoryChannel file;
  PrintText(file, "", kEnd);
  PrintText(file, "abc", kJoin);
  PrintText(file, "", kEnd);
  EXPECT_EQ(file.bytes, "\r\nabc\r\n");
}

// Raw text is split by the screen in mid-text, 5 characters on each side of the edge, where an
// item of 10 at column 75 would have moved down whole. The column restarts with the wrap and ends
// at 5.
TEST(PrintLine, RawWritesHaveNoWidthTestAndShareTheColumn) {
  ScreenConsole screen;
  PrintRaw(screen.channel, std::string(75, 'p'));
  PrintRaw(screen.channel, "0123456789");  // wraps after the 80th column
  EXPECT_EQ(screen.Row(0), std::string(75, 'p') + "01234");
  EXPECT_EQ(screen.Row(1), "56789");
  EXPECT_EQ(screen.channel.Column(), 5);

  RedirectedConsole redirected;
  PrintRaw(redirected.channel, "Radio maximo xo ? ");
  PrintRaw(redirected.channel, "12.5");
  EXPECT_EQ(redirected.channel.Column(), 22);
  // The prompt and the answer leave the column at 18 + 4 = 22. The number " .5 " takes it to 26
  // and the zone separator adds two blanks to reach 28, which shows that raw text counts towards
  // the zones.
  PrintNumber(redirected.channel, 0.5f, kZone);  // the item continues the prompt's line
  EXPECT_EQ(redirected.channel.Column(), 28);
  EndOutputLine(redirected.channel);
  EXPECT_EQ(redirected.Bytes(), "Radio maximo xo ? 12.5 .5   \r\n");
}

}  // namespace
}  // namespace tfion
