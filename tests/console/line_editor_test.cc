// The line editor on a model screen: the key table, the echo across rows
// and the scrolling, the cursor's shape at each wait, the length limit, the
// gathered type-ahead groups, the legend and the stop keys.
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/failure_code.h"
#include "support/fake_session.h"
#include "support/timed_keyboard.h"
#include "textout/print_line.h"

namespace tfion::testing {
namespace {

void Append(std::vector<int>& keys, int key) { keys.push_back(key); }
void Append(std::vector<int>& keys, std::string_view text) {
  for (char ch : text) keys.push_back(static_cast<unsigned char>(ch));
}
template <typename... Parts>
std::vector<int> Keys(Parts... parts) {
  std::vector<int> keys;
  (Append(keys, parts), ...);
  return keys;
}

// The 100 characters "0123456789" ten times, to tell the cells apart.
std::string Digits(std::size_t count) {
  std::string text;
  for (std::size_t n = 0; n < count; ++n) text.push_back(static_cast<char>('0' + n % 10));
  return text;
}

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

class CountingRenderer : public ScreenRenderer {
 public:
  void Draw(const Screen&) override { ++draws; }
  void Beep() override {}
  int draws = 0;
};

class LineEditorTest : public ::testing::Test {
 protected:
  // Writes a 3-column prompt and reads one line from the keys given so far.
  std::string Read() {
    PrintRaw(fake.console, "P? ");
    return ReadAnswerLine(session);
  }
  void Press(const std::vector<int>& keys) {
    for (int key : keys) keyboard.Press(key);
  }
  std::string Row(int row) const { return fake.screen.RowText(row); }

  FakeSession fake{{.stdoutRedirected = false, .stdinRedirected = false}};
  TimedKeyboard keyboard{fake.screen};
  Session session = fake.SessionWith(keyboard);
};

struct KeyCase {
  const char* what;
  std::vector<int> keys;  // Enter follows
  std::string line;
  std::size_t cursor;  // where Enter was pressed
};

const std::string kEight = Blanks(8);

const KeyCase kKeyCases[] = {
    {"overwrite replaces", Keys("abc", kKeyHome, "X"), "Xbc", 1},
    {"overwrite appends past the end", Keys("ab", kKeyLeft, "XYZ"), "aXYZ", 4},
    {"insert", Keys("abc", kKeyHome, kKeyInsert, "XY"), "XYabc", 2},
    {"insert by Ctrl+R after Ctrl+K", Keys("abc", 11, 18, "X"), "Xabc", 1},
    {"Left switches insert off", Keys("abc", kKeyHome, kKeyInsert, "X", kKeyLeft, "Y"), "Yabc", 1},
    {"LF is ignored and switches insert off", Keys("ab", kKeyHome, kKeyInsert, "x", 10, "y"), "xyb",
     2},
    {"Backspace", Keys("abc", kKeyLeft, 8), "ac", 1},
    {"Backspace at 0 deletes under the cursor", Keys("abc", kKeyHome, 8), "bc", 0},
    {"Backspace on an empty line", Keys(8), "", 0},
    {"Del", Keys("abc", kKeyHome, kKeyDelete), "bc", 0},
    {"Del at the end", Keys("abc", kKeyDelete), "abc", 3},
    {"Right at the end appends a blank", Keys("ab", kKeyRight, "c"), "ab c", 4},
    {"Ctrl+\\ at the end appends blanks", Keys("ab", 28, 28), "ab  ", 4},
    {"Right inside", Keys("abc", kKeyHome, kKeyRight, "X"), "aXc", 2},
    {"Left at 0", Keys("a", kKeyLeft, 29, "b"), "b", 1},
    {"End by Ctrl+N", Keys("abc", 11, 14, "d"), "abcd", 4},
    {"Ctrl+Left to the last word", Keys("ab 12,cd", kKeyCtrlLeft), "ab 12,cd", 6},
    {"Ctrl+B over a comma", Keys("ab 12,cd", 2, 2), "ab 12,cd", 3},
    {"Ctrl+B to the first word and stays", Keys("ab 12,cd", 2, 2, 2, 2), "ab 12,cd", 0},
    {"Ctrl+Right from 0", Keys("ab 12,cd", kKeyHome, kKeyCtrlRight), "ab 12,cd", 3},
    {"Ctrl+F over a comma", Keys("ab 12,cd", 11, 6, 6), "ab 12,cd", 6},
    {"Ctrl+F from the last word to the end", Keys("ab 12,cd", 11, 6, 6, 6), "ab 12,cd", 8},
    {"an accented letter separates words", Keys("x\xA3y", kKeyCtrlLeft), "x\xA3y", 2},
    {"Ctrl+Left switches insert off", Keys("ab cd", kKeyInsert, kKeyCtrlLeft, "X"), "ab Xd", 4},
    {"Ctrl+End", Keys("abcdef", 11, 28, 28, kKeyCtrlEnd), "ab", 2},
    {"Ctrl+E", Keys("abcdef", kKeyLeft, 5), "abcde", 5},
    {"Esc", Keys("abc", 27, "x"), "x", 1},
    {"Ctrl+U", Keys("abc", kKeyLeft, 21), "", 0},
    {"Tab from 0", Keys(9, "x"), kEight + "x", 9},
    {"Tab from 3", Keys("abc", 9, "x"), "abc" + Blanks(5) + "x", 9},
    {"Tab from 7", Keys("abcdefg", 9, "x"), "abcdefg x", 9},
    {"Tab from 8", Keys("abcdefgh", 9), "abcdefgh" + kEight, 16},
    {"Tab overwrites", Keys("abcdefghij", 11, 9), kEight + "ij", 8},
    {"Tab inserts", Keys("ab", 11, kKeyInsert, 9), kEight + "ab", 8},
    {"control characters taken as text", Keys(1, 4, 15, 16, 17, 19, 22, 23, 24, 25, 26),
     "\x01\x04\x0f\x10\x11\x13\x16\x17\x18\x19\x1a", 11},
    {"bytes above 127", Keys(0xA3, 0xFF, 0x7F), "\xA3\xFF\x7F", 3},
    {"function keys ignored", Keys("a", kKeyF1, kKeyF1 + 5, kKeyF12, "b"), "ab", 2},
};

TEST(LineEditorKeysTest, ActsOnEveryKeyOfTheTable) {
  for (const KeyCase& c : kKeyCases) {
    FakeSession local{{.stdoutRedirected = false, .stdinRedirected = false}};
    TimedKeyboard keys{local.screen};
    Session s = local.SessionWith(keys);
    for (int key : c.keys) keys.Press(key);
    keys.Press(13);
    EXPECT_EQ(ReadAnswerLine(s), c.line) << c.what;
    EXPECT_EQ(local.screen.CursorColumn(), static_cast<int>(c.cursor)) << c.what;
    EXPECT_EQ(local.screen.RowText(0), c.line + Blanks(80 - c.line.size())) << c.what;
    EXPECT_EQ(local.screen.Beeps(), 0) << c.what;
  }
}

TEST_F(LineEditorTest, RefusesEveryOtherKeyWithABeep) {
  const int refused[] = {kKeyUp,
                         kKeyDown,
                         kKeyPageUp,
                         kKeyPageDown,
                         kKeyCtrlHome,
                         kKeyCtrlPageUp,
                         kKeyCtrlPageDown,
                         kKeyShiftTab,
                         kKeyModifiedFunction,
                         kKeyAlt,
                         kKeyOther,
                         0,
                         7,
                         12,
                         30,
                         31};
  Press(Keys("ab"));
  for (int key : refused) keyboard.Press(key);
  Press(Keys(13));
  EXPECT_EQ(Read(), "ab");
  EXPECT_EQ(fake.screen.Beeps(), static_cast<int>(std::size(refused)));
  EXPECT_EQ(fake.screen.CursorColumn(), 5);
}

TEST_F(LineEditorTest, RewritesTheEchoFromTheFirstChangeWithBlanksOverLeftovers) {
  Press(Keys("abcdef", kKeyHome, kKeyDelete, kKeyRight, kKeyRight));
  keyboard.Press(13);
  EXPECT_EQ(Read(), "bcdef");
  EXPECT_EQ(Row(0), "P? bcdef" + Blanks(72));
  EXPECT_EQ(fake.screen.CursorColumn(), 5);

  Press(Keys("abcdef", kKeyHome, kKeyRight, kKeyCtrlEnd, 13));
  fake.screen.MoveCursor(1, 0);
  EXPECT_EQ(Read(), "a");
  EXPECT_EQ(Row(1), "P? a" + Blanks(76));
}

TEST_F(LineEditorTest, ShowsTheCursorOnlyWhileWaitingWithTheShapeOfTheMode) {
  CountingRenderer renderer;
  fake.screen.SetRenderer(&renderer);
  Press(Keys("a", kKeyInsert, "b", kKeyInsert, 13));
  EXPECT_EQ(Read(), "ab");
  const CursorShape expected[] = {CursorShape::kUnderline, CursorShape::kUnderline,
                                  CursorShape::kBlock, CursorShape::kBlock,
                                  CursorShape::kUnderline};
  ASSERT_EQ(keyboard.waits.size(), std::size(expected));
  for (std::size_t n = 0; n < std::size(expected); ++n) {
    EXPECT_TRUE(keyboard.waits[n].cursorVisible) << n;
    EXPECT_EQ(keyboard.waits[n].shape, expected[n]) << n;
  }
  EXPECT_FALSE(fake.screen.CursorVisible());
  EXPECT_EQ(renderer.draws, 5);  // one refresh before each key wait
}

TEST_F(LineEditorTest, RunsPastTheLastColumnOntoTheNextRow) {
  const std::string answer = Digits(100);
  Press(Keys(answer.c_str()));
  for (int n = 0; n < 23; ++n) keyboard.Press(kKeyLeft);
  keyboard.Press(13);
  EXPECT_EQ(Read(), answer);
  EXPECT_EQ(Row(0), "P? " + answer.substr(0, 77));
  EXPECT_EQ(Row(1), answer.substr(77) + Blanks(57));
  EXPECT_EQ(fake.screen.CursorRow(), 1);
  EXPECT_EQ(fake.screen.CursorColumn(), 0);
}

TEST_F(LineEditorTest, MovesLeftFromTheFirstColumnToTheLastColumnOfTheRowAbove) {
  Press(Keys(Digits(100).c_str()));
  for (int n = 0; n < 24; ++n) keyboard.Press(kKeyLeft);
  keyboard.Press(13);
  EXPECT_EQ(Read(), Digits(100));
  EXPECT_EQ(fake.screen.CursorRow(), 0);
  EXPECT_EQ(fake.screen.CursorColumn(), 79);
}

TEST_F(LineEditorTest, ScrollsTheTextAreaButNotTheLegendRow) {
  fake.screen.PutAt(1, 0, 'T');
  fake.screen.FillRow(fake.screen.LegendRow(), "legend");
  fake.screen.MoveCursor(23, 0);
  const std::string answer = Digits(100);
  Press(Keys(answer.c_str(), 13));
  EXPECT_EQ(Read(), answer);
  EXPECT_EQ(Row(0), "T" + Blanks(79));
  EXPECT_EQ(Row(22), "P? " + answer.substr(0, 77));
  EXPECT_EQ(Row(23), answer.substr(77) + Blanks(57));
  EXPECT_EQ(Row(24), "legend" + Blanks(74));
  EXPECT_EQ(fake.screen.CursorRow(), 23);
  EXPECT_EQ(fake.screen.CursorColumn(), 23);
}

TEST_F(LineEditorTest, CtrlTShowsAndHidesTheLegendWithoutMovingTheCursor) {
  const std::string legend =
      "1       2       3       4       5       6       7       8       9       10      ";
  Press(Keys("ab", kKeyLeft, 20));
  keyboard.Press(13);
  EXPECT_EQ(Read(), "ab");
  EXPECT_EQ(Row(24), legend);
  EXPECT_EQ(Row(0), "P? ab" + Blanks(75));
  EXPECT_EQ(fake.screen.CursorColumn(), 4);

  // The legend stays from question to question until Ctrl+T again.
  Press(Keys(20, 13));
  fake.screen.MoveCursor(1, 0);
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(Row(24), Blanks(80));
  EXPECT_EQ(fake.screen.Beeps(), 0);
}

TEST_F(LineEditorTest, RefusesThe256thCharacterWithABeep) {
  Press(Keys(Digits(256).c_str(), kKeyRight, kKeyHome, "X", kKeyInsert, "Y", 13));
  const std::string line = Read();
  EXPECT_EQ(line, "X" + Digits(255).substr(1));
  EXPECT_EQ(fake.screen.Beeps(), 3);  // the 256th character, Right at the end, the insert
}

TEST(LineEditorRedirectedTest, TakesARedirectedInputOneCharacterAtATime) {
  // Every byte of a pipe is waiting, yet no group forms: the 256th character
  // alone is refused, and a text of 250 blanks and 11 digits keeps the
  // first 5 digits.
  for (const auto& [typed, kept] :
       {std::pair{Digits(256), Digits(255)},
        std::pair{Blanks(250) + "12345678901", Blanks(250) + "12345"}}) {
    FakeSession fake;
    fake.Type(typed + "\r\n");
    EXPECT_EQ(ReadAnswerLine(fake.session), kept);
    EXPECT_EQ(fake.screen.Beeps(), static_cast<int>(typed.size() - kept.size()));
  }
}

TEST_F(LineEditorTest, RefusesATabThatWouldPassTheLimit) {
  Press(Keys(Digits(250).c_str(), 9, 13));
  EXPECT_EQ(Read().size(), 250u);
  EXPECT_EQ(fake.screen.Beeps(), 1);
}

TEST_F(LineEditorTest, InsertsAGatheredGroupAfterOneWait) {
  CountingRenderer renderer;
  fake.screen.SetRenderer(&renderer);
  keyboard.Burst(Digits(16));
  keyboard.Press(13);
  EXPECT_EQ(Read(), Digits(16));
  EXPECT_EQ(renderer.draws, 2);  // before the group and before Enter
  EXPECT_EQ(Row(0), "P? " + Digits(16) + Blanks(61));
}

TEST_F(LineEditorTest, RefusesAGroupThatWouldPassTheLimitAsAWhole) {
  Press(Keys(Digits(240).c_str()));
  keyboard.Burst("abcdefghijklmnop");
  keyboard.Press(13);
  EXPECT_EQ(Read(), Digits(240));
  EXPECT_EQ(fake.screen.Beeps(), 1);
}

TEST_F(LineEditorTest, GathersAtMostSixteenCharacters) {
  Press(Keys(Digits(239).c_str()));
  keyboard.Burst("abcdefghijklmnopq");
  keyboard.Press(13);
  EXPECT_EQ(Read(), Digits(239) + "abcdefghijklmnop");
  EXPECT_EQ(fake.screen.Beeps(), 1);  // the 17th character alone
}

TEST_F(LineEditorTest, ActsOnAnEditingKeyAfterTheGroupBeforeIt) {
  keyboard.Burst("ab\bc\r");
  EXPECT_EQ(Read(), "ac");
  EXPECT_EQ(Row(0), "P? ac" + Blanks(75));
}

TEST_F(LineEditorTest, CtrlCStopsWithTheCursorAtTheEndOfTheText) {
  Press(Keys("abc", kKeyHome, 3));
  EXPECT_THROW(Read(), StopRequest);
  EXPECT_EQ(fake.screen.CursorColumn(), 6);
}

TEST_F(LineEditorTest, CtrlBreakStops) {
  Press(Keys("abc", kKeyHome, kKeyBreak));
  EXPECT_THROW(Read(), StopRequest);
  EXPECT_EQ(fake.screen.CursorColumn(), 3);
}

TEST_F(LineEditorTest, AStopNotedEarlierActsAtTheFirstKeyWait) {
  session.stopNoted = true;
  Press(Keys("abc", 13));
  EXPECT_THROW(Read(), StopRequest);
  EXPECT_TRUE(keyboard.waits.empty());
}

TEST_F(LineEditorTest, EndOfInputInsideAnAnswerIsInputPastEndOfFile) {
  keyboard.Burst("ab");
  try {
    Read();
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code, 62);
  }
  EXPECT_EQ(Row(0), "P? ab" + Blanks(75));
}

}  // namespace
}  // namespace tfion::testing
