// The run driver: the order of the questions, the derived constants, the
// grid allocation, the failures that end the run at their labels, and the
// one catch that tells how a sequence of steps ended.
#include "run/run_program.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/failure_code.h"
#include "platform/signals.h"
#include "state/step.h"
#include "support/fake_session.h"

namespace tfion {
namespace {

struct Outcome {
  std::optional<int> code;  // nothing: the steps ran to their end
  int label = 0;
};

// Runs the steps on the answers (each ends in CR LF) until the end, a
// failure, or the end of the answers (error 62).
Outcome RunAnswers(RunState& run, testing::FakeSession& fake,
                   const std::vector<std::string>& answers) {
  for (const std::string& answer : answers) fake.Type(answer + "\r\n");
  try {
    RunSteps(run, fake.session);
  } catch (const RunFailure& failure) {
    return Outcome{failure.code, fake.session.label};
  }
  return Outcome{std::nullopt, fake.session.label};
}

struct FailureCase {
  std::vector<std::string> answers;
  int code;
  int label;
};

TEST(RunSteps, EachFailureEndsTheRunAtItsLabel) {
  const std::vector<FailureCase> cases = {
      {{"0", "-1"}, kDivisionByZero, 30},
      {{"-1", "-2"}, kIllegalFunctionCall, 30},
      {{"10", "9", "16384"}, kSubscriptOutOfRange, 110},
      {{"10", "9", "-3"}, kSubscriptOutOfRange, 110},
      {{"10", "9", "40000"}, kOverflow, 110},
      {{"10", "9", "", "0"}, kDivisionByZero, 150},
      {{"10", "9", "", "-5"}, kIllegalFunctionCall, 180},
      {{"10", "9", "2", "-5"}, kIllegalFunctionCall, 270},
      {{"10", "9", "10.6", "12.5"}, kOverflow, 190},
      {{"10", "9", "11.5", "12.5"}, kOverflow, 190},
      {{"10", "9"}, kInputPastEndOfFile, 100},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.answers.back());
    testing::FakeSession fake;
    RunState run;
    const Outcome outcome = RunAnswers(run, fake, c.answers);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.label, c.label);
  }
}

TEST(RunSteps, AsksOnlyForNAgainUntilItIsBelowZ) {
  testing::FakeSession fake;
  RunState run;
  RunAnswers(run, fake, {"10", "10", "11", "9.5", "3"});
  EXPECT_EQ(run.Z, 10.0f);
  EXPECT_EQ(run.N, 9.5f);
  EXPECT_EQ(run.NP, 3.0f);
  const std::string& out = fake.out.text;
  EXPECT_EQ(out.find("Carga nuclear  Z=? "), out.rfind("Carga nuclear  Z=? "));
  std::size_t asked = 0;
  for (std::size_t at = out.find("N=? "); at != std::string::npos; at = out.find("N=? ", at + 1)) {
    ++asked;
  }
  EXPECT_EQ(asked, 3u);
}

TEST(RunSteps, StartsWithTheBannerAndOneEmptyLine) {
  testing::FakeSession fake;
  RunState run;
  RunAnswers(run, fake, {});
  EXPECT_EQ(fake.out.text.rfind("Solucion del modelo Thomas Fermi para iones\r\n"
                                "Velmoran    Mar-2003 v 2.1\r\n"
                                "\r\n"
                                "Carga nuclear  Z=? ",
                                0),
            0u);
}

TEST(RunSteps, DerivesTheConstantsAndTheDefaultGrid) {
  testing::FakeSession fake;
  RunState run;
  const Outcome outcome = RunAnswers(run, fake, {"8", "1", ""});
  EXPECT_EQ(outcome.label, 120);  // the answers end at the radius question
  EXPECT_EQ(run.k, 0.44266998767852783f);
  EXPECT_EQ(run.pi, 3.1415920257568359375f);
  EXPECT_EQ(run.NP, 500.0f);
  EXPECT_EQ(run.x.Elements().size(), 501u);
  EXPECT_EQ(run.FI.Elements().size(), 501u);
  EXPECT_EQ(run.x0, 0.0f);
}

TEST(RunSteps, KeepsAFractionalGridSizeAsTyped) {
  testing::FakeSession fake;
  RunState run;
  RunAnswers(run, fake, {"10", "9", "2.5"});
  EXPECT_EQ(run.NP, 2.5f);
  EXPECT_EQ(run.x.Elements().size(), 3u);  // 2.5 rounds to 2
}

TEST(RunSteps, TheLargestGridRunsAPass) {
  testing::FakeSession fake;
  RunState run;
  const Outcome outcome = RunAnswers(run, fake, {"10", "9", "16383", "12.5"});
  EXPECT_EQ(outcome.code, kInputPastEndOfFile);  // at the next radius question
  EXPECT_EQ(outcome.label, 290);
  EXPECT_NE(fake.out.text.find("f(0)="), std::string::npos);
}

TEST(RunSteps, GridsOfOneOrNoIntervalStayInsideTheArrays) {
  // NP rounding to 0 or 1 addresses elements beyond the arrays; reads there
  // give 0 and writes are dropped. With one interval the boundary value lands
  // on FI[0] and the origin step overwrites it with 0; with x[1] missing or
  // never written the origin step divides 0 by 0.
  struct Case {
    const char* np;
    int code;
    int label;
  };
  // The answers end at the next radius question after a completed pass.
  for (const Case& c : {Case{"1", kInputPastEndOfFile, 290}, Case{"1.4", kInputPastEndOfFile, 290},
                        Case{"0.4", kOverflow, 270}, Case{"0.6", kOverflow, 270}}) {
    SCOPED_TRACE(c.np);
    testing::FakeSession fake;
    RunState run;
    const Outcome outcome = RunAnswers(run, fake, {"10", "9", c.np, "12.5"});
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.label, c.label);
    if (c.code == kInputPastEndOfFile) {
      EXPECT_NE(fake.out.text.find("f(0)= 0 \r\n"), std::string::npos);
    }
  }
}

TEST(RunToEnd, TellsEachWayASequenceEndsWithTheLabelOfTheStepInProgress) {
  struct Case {
    const char* name;
    StepSequence steps;
    RunEnd end;
    int code;  // of the failure; 0 otherwise
    int site;
    int label;
  };
  const Case cases[] = {
      {"normal", [](RunState&, Session& s) { BeginStep(s, 600); }, RunEnd::kNormal, 0, 0, 600},
      {"failure",
       [](RunState&, Session& s) {
         BeginStep(s, 190);
         throw RunFailure{kOverflow, 3};
       },
       RunEnd::kFailure, kOverflow, 3, 190},
      {"memory",
       [](RunState&, Session& s) {
         BeginStep(s, 300);
         throw std::bad_alloc();
       },
       RunEnd::kFailure, kOutOfMemory, 0, 300},
      {"stop",
       [](RunState&, Session& s) {
         BeginStep(s, 290);
         throw StopRequest{};
       },
       RunEnd::kStop, 0, 0, 290},
      {"signal",
       [](RunState&, Session& s) {
         BeginStep(s, 20);
         throw TerminationRequest{};
       },
       RunEnd::kTermination, 0, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FakeSession fake;
    RunState run;
    const RunOutcome outcome = RunToEnd(run, fake.session, c.steps);
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.label, c.label);
    if (c.end == RunEnd::kFailure) {
      EXPECT_EQ(outcome.failure.code, c.code);
      EXPECT_EQ(outcome.failure.site, c.site);
    }
    EXPECT_EQ(fake.out.text, "") << "nothing is reported";
  }
}

TEST(RunFromConstants, AsksFromTheGridQuestionOnForTheZAndNAlreadyGiven) {
  testing::FakeSession fake;
  RunState run;
  run.Z = 8;
  run.N = 1;
  fake.Type("\r\n");
  const Outcome outcome = [&] {
    try {
      RunFromConstants(run, fake.session);
    } catch (const RunFailure& failure) {
      return Outcome{failure.code, fake.session.label};
    }
    return Outcome{};
  }();
  EXPECT_EQ(outcome.code, kInputPastEndOfFile);  // at the radius question
  EXPECT_EQ(outcome.label, 120);
  EXPECT_EQ(run.k, 0.44266998767852783f);
  EXPECT_EQ(run.x.Elements().size(), 501u);
  EXPECT_EQ(fake.out.text.rfind("N\xA3mero de puntos [500]? \r\nRadio maximo xo ? ", 0), 0u);
}

// Raises the interrupt flag once a given number of keys has been taken, as
// a Ctrl+Break arriving just after that key.
class InterruptingKeyboard : public ScriptedKeyboard {
 public:
  explicit InterruptingKeyboard(std::size_t after) : after_(after) {}
  int WaitKey() override {
    const int key = ScriptedKeyboard::WaitKey();
    if (++taken_ == after_) RaiseInterrupt();
    return key;
  }

 private:
  std::size_t after_;
  std::size_t taken_ = 0;
};

TEST(RunProgram, AnInterruptDuringAPassStopsRightAfterTheNextPrompt) {
  testing::FakeSession fake;
  const std::string answers = "10\r\n9\r\n16383\r\n12.5\r";
  InterruptingKeyboard keyboard(answers.size());  // the Enter of the radius
  for (char ch : answers + "\n20\r\n") keyboard.Push(static_cast<unsigned char>(ch));
  Session session = fake.SessionWith(keyboard);
  RunProgram(session);
  const std::string& out = fake.out.text;
  // The pass runs to its end and the stop waits for the next key wait; the
  // answer 20 typed ahead is never read.
  const std::string tail = "\r\n\r\nCalculo con otro radio maximo (-1=no) x0=? *Break*";
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  EXPECT_NE(out.find("Radio maximo xo ? 12.5\r\nf(0)= "), std::string::npos);
  EXPECT_FALSE(InterruptPending());
}

TEST(RunProgram, AnInterruptBeforeAFailingStepIsTakenAndTheFailureIsReportedNotTheStop) {
  testing::FakeSession fake;
  const std::string answers = "10\r\n9\r\n\r\n0\r";
  InterruptingKeyboard keyboard(answers.size());  // the Enter of the radius 0
  for (char ch : answers + "\n") keyboard.Push(static_cast<unsigned char>(ch));
  Session session = fake.SessionWith(keyboard);
  RunProgram(session);
  const std::string tail =
      "Radio maximo xo ? 0\r\n\r\nDivision by zero in line 150 of module KORVAN   at address "
      "2103:1500\r\n";
  const std::string& out = fake.out.text;
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  // The poll at the head of the pass took the interrupt: it cannot also end
  // the key wait that follows a failure at the terminal.
  EXPECT_FALSE(InterruptPending());
  EXPECT_TRUE(session.stopNoted);
}

// Gives its keys, then stands for an ending signal (SIGTERM, SIGHUP) at the
// next key wait, as the key-wait frame reports it.
class TerminatingKeyboard : public ScriptedKeyboard {
 public:
  int WaitKey() override {
    if (!KeyWaiting()) throw TerminationRequest{};
    return ScriptedKeyboard::WaitKey();
  }
};

TEST(RunProgram, AnEndingSignalAtAQuestionEndsTheRunAsANormalEndWithoutAKeyWait) {
  testing::FakeSession fake({.stdoutRedirected = false, .stdinRedirected = false});
  TerminatingKeyboard keyboard;
  for (char ch : std::string("10\r")) keyboard.Push(static_cast<unsigned char>(ch));
  Session session = fake.SessionWith(keyboard);
  RunProgram(session);  // returns: the signal does not escape the driver
  EXPECT_EQ(session.label, 600);
  EXPECT_EQ(fake.screen.RowText(3).rfind("Carga nuclear  Z=? 10", 0), 0u);
  EXPECT_EQ(fake.screen.RowText(4).rfind("no. electrones (N<Z) N=? ", 0), 0u);
  // Not the end after a failure: no notice, and the screen as at any end.
  for (int row = 5; row < fake.screen.Rows(); ++row) {
    EXPECT_EQ(fake.screen.RowText(row), std::string(80, ' ')) << row;
  }
  EXPECT_TRUE(fake.screen.CursorVisible());
  EXPECT_EQ(fake.screen.Shape(), CursorShape::kStartup);
}

}  // namespace
}  // namespace tfion
