// Prompted input: the prompts of the nine questions, accepted and refused
// answers with "Redo from start", the line end after an answer on the
// screen, and the three ways standard input and output may be redirected.
#include "console/ask_input.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "console/questions.h"
#include "core/failure_code.h"
#include "platform/terminal_renderer.h"
#include "support/fake_session.h"
#include "support/timed_keyboard.h"
#include "textout/print_line.h"

namespace tfion::testing {
namespace {

// 19 columns wide with its closing blank; the column counts in the screen tests below rest on that
// width.
const std::string kZ = "Carga nuclear  Z=? ";

// For a refused answer the value plays no part: the test then expects the number from the second,
// good answer.
struct AnswerCase {
  std::string answer;
  bool accepted;
  float value = 0;           // when accepted
  std::string message = {};  // shown before "Redo from start"
};

// An answer is refused in two ways. Either the conversion itself fails, which names a message, or
// it stops early and leaves something over, which names none: 12abc converts to 12 and leaves abc.
// Blanks left over do no harm, as in " 7 ". The & forms are octal unless an H follows, so &17 is 1
// * 8 + 7 = 15, and four hex digits are read as a signed 16-bit number, so &HFFFF is -1 while
// &H10000 is 65536.
const AnswerCase kNumberAnswers[] = {
    {"", true, 0.0f},
    {" 7 ", true, 7.0f},
    {"12,5", false},
    {"12.5", true, 12.5f},
    {"1 2", true, 12.0f},
    {"1.5.2", false},
    {"12abc", false},
    {"..", true, 0.0f},
    {"1e3", true, 1000.0f},
    {"1 E 3", true, 1000.0f},
    {"E3", true, 0.0f},
    {"-0", true, 0.0f},
    {"1E39", false, 0, "Overflow"},
    {"1E400", false, 0, "Overflow"},
    {"1E-50", true, 0.0f},
    {"3.4028235E38", true, std::numeric_limits<float>::max()},
    {"5 %", true, 5.0f},
    {"2.5%", false, 0, "Type mismatch"},
    {"2.0%", false, 0, "Type mismatch"},
    {"&H10", true, 16.0f},
    {"&17", true, 15.0f},
    {"&HFFFF", true, -1.0f},
    {"&H8000", true, -32768.0f},
    {"&H10000", true, 65536.0f},
};

// With both redirected, the output is the prompt and the answer, then for a
// refused answer the empty line, the message, "Redo from start" and the
// question again, answered here with 1.
std::string ExpectedBytes(const std::string& prompt, const std::string& answer, bool accepted,
                          const std::string& message, const std::string& retry) {
  // The line end here closes the answer's own line, so the one that starts each later piece makes
  // the empty line. For 1E39 that gives the answer, an empty line, Overflow, Redo from start and
  // the prompt again.
  std::string bytes = prompt + answer + "\r\n";
  if (accepted) return bytes;
  if (!message.empty()) bytes += "\r\n" + message;
  return bytes + "\r\nRedo from start\r\n" + prompt + retry + "\r\n";
}

TEST(AskInputTest, AcceptsOrRefusesEveryNumberAnswer) {
  for (const AnswerCase& c : kNumberAnswers) {
    FakeSession fake;
    // The spare answer 1 is typed every time. It is taken only after a refusal, and the exact
    // output shows that an accepted answer brings no second prompt.
    fake.Type(c.answer + "\r\n1\r\n");
    const Answer answer = AskInput(fake.session, question::kZ);
    EXPECT_EQ(fake.out.text, ExpectedBytes(kZ, c.answer, c.accepted, c.message, "1"))
        << '"' << c.answer << '"';
    EXPECT_EQ(answer.number, c.accepted ? c.value : 1.0f) << '"' << c.answer << '"';
  }
}

struct TextCase {
  std::string answer;
  bool accepted;
  std::string text = {};
};

// A closed quote may be followed by blanks only, while an unclosed one runs to the end of the
// line, comma included. Without quotes a comma ends the text, and even a trailing one causes a
// refusal. An empty answer comes back as empty text, not as the n that the prompt shows in
// brackets.
const TextCase kTextAnswers[] = {
    {"", true, ""},         {"  s  ", true, "s"}, {"\"a, b \"", true, "a, b "},
    {"\"a\"  ", true, "a"}, {"\"a\" x", false},   {"\"unclosed, still", true, "unclosed, still"},
    {"a,b", false},         {"a,", false},
};

// Refused texts carry no message of their own, so the expected output goes straight from the empty
// line to Redo from start.
TEST(AskInputTest, AcceptsOrRefusesEveryTextAnswer) {
  const std::string prompt = "anotar lista completa de valores calculados? (s/n) [n]? ";
  for (const TextCase& c : kTextAnswers) {
    FakeSession fake;
    fake.Type(c.answer + "\r\nn\r\n");
    const Answer answer = AskInput(fake.session, question::kWriteFile);
    EXPECT_EQ(fake.out.text, ExpectedBytes(prompt, c.answer, c.accepted, "", "n"))
        << '"' << c.answer << '"';
    EXPECT_EQ(answer.text, c.accepted ? c.text : "n") << '"' << c.answer << '"';
  }
}

TEST(AskInputTest, ShowsEachOfTheNineQuestionsWithItsQuestionMark) {
  const struct {
    const InputRequest& request;
    std::string shown;
  } questions[] = {
      {question::kZ, "Carga nuclear  Z=? "},
      {question::kN, "no. electrones (N<Z) N=? "},
      {question::kNP, "N\xA3mero de puntos [500]? "},
      {question::kMaxRadius, "Radio maximo xo ? "},
      {question::kNextRadius, " x0=? "},
      {question::kM, " de paso puedo buscar el radio que contiene m electrones m="},
      {question::kParticular, "Valor particular de FI para [ninguno] x=? "},
      {question::kWriteFile, "anotar lista completa de valores calculados? (s/n) [n]? "},
      {question::kFileName, "fichero de salida: "},
  };
  // Runs parallel to the questions above by index: only the last two take text. The answer 7 is
  // good as a number and as a text, so the same keys serve all nine.
  const bool text[] = {false, false, false, false, false, false, false, true, true};
  for (std::size_t n = 0; n < std::size(questions); ++n) {
    FakeSession fake;
    fake.Type("7\r\n");
    const Answer answer = AskInput(fake.session, questions[n].request);
    EXPECT_EQ(fake.out.text, questions[n].shown + "7\r\n");
    EXPECT_EQ(questions[n].request.kind == AnswerKind::TextAnswer, text[n]) << n;
    if (text[n]) {
      EXPECT_EQ(answer.text, "7");
    } else {
      EXPECT_EQ(answer.number, 7.0f);
    }
  }
}

// The two refusals as they stand on the rows of the screen, and as the bytes
// of a redirected standard output.
const struct {
  // The last row is the repeated prompt, left open for the second answer.
  std::string answer;
  std::vector<std::string> rows;
} kRefusals[] = {
    {"12,5", {kZ + "12,5", "", "Redo from start", kZ}},
    {"1E40", {kZ + "1E40", "", "Overflow", "Redo from start", kZ}},
};

// The keyboard sends a carriage return alone for Enter, unlike the redirected input of the tests
// above, where a line feed follows it.
TEST(AskInputTest, ShowsARefusedAnswerOnTheScreenRowByRow) {
  for (const auto& refusal : kRefusals) {
    FakeSession fake{{.stdoutRedirected = false, .stdinRedirected = false}};
    fake.Type(refusal.answer + "\r10\r");
    EXPECT_EQ(AskInput(fake.session, question::kZ).number, 10.0f);
    const int last = static_cast<int>(refusal.rows.size()) - 1;
    for (int row = 0; row < last; ++row) {
      const std::string& text = refusal.rows[static_cast<std::size_t>(row)];
      EXPECT_EQ(fake.screen.RowText(row), text + std::string(80 - text.size(), ' ')) << row;
    }
    // The 22 columns are 19 of prompt, 2 of answer and one blank, which shows that nothing follows
    // the 10.
    EXPECT_EQ(fake.screen.RowText(last).substr(0, 22), kZ + "10 ");
    EXPECT_EQ(fake.screen.CursorRow(), last + 1);
    EXPECT_EQ(fake.screen.CursorColumn(), 0);
    EXPECT_EQ(fake.out.text, "");
  }
}

TEST(AskInputTest, WritesARefusedAnswerToRedirectedOutputRowByRow) {
  for (const auto& refusal : kRefusals) {
    FakeSession fake;
    fake.Type(refusal.answer + "\r\n10\r\n");
    EXPECT_EQ(AskInput(fake.session, question::kZ).number, 10.0f);
    std::string expected;
    for (const std::string& row : refusal.rows) expected += row + "\r\n";
    // Drops the line end after the repeated prompt, since the 10 follows on the same line.
    expected.resize(expected.size() - 2);
    EXPECT_EQ(fake.out.text, expected + "10\r\n");
    EXPECT_EQ(fake.screen.RowText(0), std::string(80, ' '));  // nothing echoed
  }
}

// The first answer is complete and must still be accepted. The lone 5 has no line end, so the
// second question fails instead of taking it as its answer, and the 5 does not reach the output.
TEST(AskInputTest, EndOfInputInTheMiddleOfAnAnswerIsError62) {
  FakeSession fake;
  fake.Type("10\r\n5");
  EXPECT_EQ(AskInput(fake.session, question::kZ).number, 10.0f);
  // Caught by hand because EXPECT_THROW checks only the type, and the code matters here.
  try {
    AskInput(fake.session, question::kN);
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code, kInputPastEndOfFile);
  }
  EXPECT_EQ(fake.out.text, kZ + "10\r\nno. electrones (N<Z) N=? ");
}

// The stop is noted before the question is asked. The prompt still goes out, but the waiting 10 is
// neither echoed nor returned.
TEST(AskInputTest, AStopNotedDuringAComputationActsRightAfterThePrompt) {
  FakeSession fake;
  fake.Type("10\r\n");
  fake.session.stopNoted = true;
  EXPECT_THROW(AskInput(fake.session, question::kZ), StopRequest);
  EXPECT_EQ(fake.out.text, kZ);
}

// Prompts and refusals go to the redirected output alone, while typed keys show in both places.
// The screen therefore holds the bare answers, one to a row, with no empty row and no Redo from
// start between them.
TEST(AskInputTest, EchoesOnTheScreenOnlyWhenOnlyStandardOutputIsRedirected) {
  FakeSession fake{{.stdoutRedirected = true, .stdinRedirected = false}};
  fake.Type("12,5\r7\r");
  EXPECT_EQ(AskInput(fake.session, question::kZ).number, 7.0f);
  EXPECT_EQ(fake.out.text, kZ + "12,5\r\n\r\nRedo from start\r\n" + kZ + "7\r\n");
  EXPECT_EQ(fake.screen.RowText(0), "12,5" + std::string(76, ' '));
  EXPECT_EQ(fake.screen.RowText(1), "7" + std::string(79, ' '));
  EXPECT_EQ(fake.screen.CursorRow(), 2);
  EXPECT_EQ(fake.screen.CursorColumn(), 0);
}

// The backspace takes back the first 1, so 10 remains. The bare line feed before the carriage
// return leaves no character and no extra row: the cursor ends on row 1, directly below the
// prompt.
TEST(AskInputTest, EchoesARedirectedInputAsIfTyped) {
  FakeSession fake{{.stdoutRedirected = false, .stdinRedirected = true}};
  fake.Type("1\b10\n\r\n");
  EXPECT_EQ(AskInput(fake.session, question::kZ).number, 10.0f);
  EXPECT_EQ(fake.screen.RowText(0), kZ + "10" + std::string(59, ' '));
  EXPECT_EQ(fake.screen.CursorRow(), 1);
}

// 19 columns of prompt and 100 of answer: 61 on the first row, 39 on the
// second.
class LongAnswerTest : public ::testing::Test {
 protected:
  // Running through the alphabet makes a character lost or shifted at the row break show up in the
  // comparison.
  std::string Answer100() const {
    std::string text;
    for (int n = 0; n < 100; ++n) text.push_back(static_cast<char>('A' + n % 26));
    return text;
  }
  // Members are initialised in the order declared, and that order matters: the keyboard needs the
  // screen of fake, and the session needs both.
  FakeSession fake{{.stdoutRedirected = false, .stdinRedirected = false}};
  TimedKeyboard keyboard{fake.screen};
  Session session = fake.SessionWith(keyboard);
};

// Home brings the cursor back to the first row, so Enter moves it to row 1, where the answer still
// stands. NEXT then covers characters 61 to 64, and the row goes on from character 65: 4 + 35 + 41
// blanks make 80 columns. The returned text is still the whole answer, not just the part before
// the cursor.
TEST_F(LongAnswerTest, EndsTheLineBelowTheRowWhereEnterWasPressed) {
  keyboard.Press(Answer100());
  keyboard.Press(kKeyHome);
  keyboard.Press(13);
  EXPECT_EQ(AskInput(session, question::kFileName).text, Answer100());
  PrintRaw(fake.console, "NEXT");
  EXPECT_EQ(fake.screen.RowText(0), "fichero de salida: " + Answer100().substr(0, 61));
  EXPECT_EQ(fake.screen.RowText(1), "NEXT" + Answer100().substr(65) + std::string(41, ' '));
}

TEST_F(LongAnswerTest, EndsTheLineAfterTheAnswerOnTheRowBelowIt) {
  keyboard.Press(Answer100());
  keyboard.Press(13);
  EXPECT_EQ(AskInput(session, question::kFileName).text, Answer100());
  EXPECT_EQ(fake.screen.CursorRow(), 2);
  EXPECT_EQ(fake.screen.CursorColumn(), 0);
}

// 19 columns of prompt and 61 of answer fill the 80 exactly. The line end must then stop at row 1;
// a wrap and a line end counted separately would put the cursor on row 2.
TEST_F(LongAnswerTest, MakesNoEmptyRowAfterAnAnswerThatFillsItsRow) {
  keyboard.Press(Answer100().substr(0, 61));
  keyboard.Press(13);
  AskInput(session, question::kFileName);
  EXPECT_EQ(fake.screen.CursorRow(), 1);
  EXPECT_EQ(fake.screen.CursorColumn(), 0);
}

}  // namespace
}  // namespace tfion::testing

namespace tfion::testing {
namespace {

// Keeps each Write call as its own entry, so a test can tell what went out together and not just
// the bytes in total.
struct WriteLog : ByteSink {
  void Write(std::string_view bytes) override { writes.emplace_back(bytes); }
  std::vector<std::string> writes;
};

// With the keyboard and the screen as standard input and output, the
// terminal is brought up to date as soon as the answer is taken: the cursor
// hidden (the line end moves no visible cursor), in one write, before
// whatever the answer starts.
TEST(AskInputTerminalTest, HidesTheCursorOnTheTerminalOnceTheAnswerIsTaken) {
  FakeSession fake{{.stdoutRedirected = false, .stdinRedirected = false}};
  WriteLog terminal;
  TerminalRenderer renderer(terminal);
  fake.screen.SetRenderer(&renderer);
  fake.screen.SetCursorVisible(false);
  fake.Type("10\r");
  EXPECT_EQ(AskInput(fake.session, question::kZ).number, 10.0f);
  // An assertion, because back() on an empty vector is undefined.
  ASSERT_FALSE(terminal.writes.empty());
  // The keys came typed ahead, so their echo goes out in the same write.
  EXPECT_EQ(terminal.writes.back(),
            "10"
            "\x1b[?25l");
  EXPECT_EQ(fake.screen.CursorRow(), 1);
  // The renderer is declared after the session, so it is destroyed first; without this the screen
  // would keep a pointer to a dead object.
  fake.screen.SetRenderer(nullptr);
}

}  // namespace
}  // namespace tfion::testing
