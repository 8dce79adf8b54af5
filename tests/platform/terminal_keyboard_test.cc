// The terminal keyboard on a pipe: keys decoded from what the terminal
// sends, the lone Esc, the queue tests, and the signals that end a wait.
#include "platform/terminal_keyboard.h"

#include <pthread.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/key_wait_frame.h"
#include "platform/scripted_keyboard.h"
#include "platform/signals.h"
#include "platform/stream_keyboard.h"
#include "support/signal_pipe.h"

namespace tfion {
namespace {

using PipeKeyboard = testing::SignalPipe;

// WaitKey must take just the bytes of one key and keep the rest. The write holds 'a', the sequence
// ESC [ D, the UTF-8 pair C3 BA (u acute, 0xA3 in code page 437), ESC [ 1 ; 5 C, where the 5
// stands for Ctrl, and a carriage return.
TEST_F(PipeKeyboard, SequencesAndCharactersArriveAsKeys) {
  TerminalKeyboard keyboard(fds[0]);
  Send("a\x1b[D\xC3\xBA\x1b[1;5C\r");
  EXPECT_EQ(keyboard.WaitKey(), 'a');
  EXPECT_EQ(keyboard.WaitKey(), kKeyLeft);
  EXPECT_EQ(keyboard.WaitKey(), 0xA3);
  EXPECT_EQ(keyboard.WaitKey(), kKeyCtrlRight);
  EXPECT_EQ(keyboard.WaitKey(), 13);
}

// Esc also begins every sequence, so only the silence after it tells the key apart. The '[' is
// sent once that wait has returned and must not be joined to the finished Esc.
TEST_F(PipeKeyboard, ALoneEscIsTheEscKeyAndTheNextKeyFollowsOnItsOwn) {
  TerminalKeyboard keyboard(fds[0]);
  Send("\x1b");
  EXPECT_EQ(keyboard.WaitKey(), 27);
  Send("[");
  EXPECT_EQ(keyboard.WaitKey(), '[');
}

TEST_F(PipeKeyboard, ASequenceSentInPiecesIsOneKey) {
  TerminalKeyboard keyboard(fds[0]);
  Send("\x1b[1");
  // The rest comes well inside the 30 ms a sequence may pause, even on a
  // loaded machine that is slow to start the thread.
  std::thread rest([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Send(";5D");
  });
  EXPECT_EQ(keyboard.WaitKey(), kKeyCtrlLeft);
  // A std::thread destroyed while still joinable ends the whole test program.
  rest.join();
}

TEST_F(PipeKeyboard, KeyWaitingAndDiscardingTypeAhead) {
  TerminalKeyboard keyboard(fds[0]);
  EXPECT_FALSE(keyboard.KeyWaiting());
  Send("12");
  EXPECT_TRUE(keyboard.KeyWaiting());
  EXPECT_EQ(keyboard.WaitKey(), '1');
  EXPECT_TRUE(keyboard.KeyWaiting()) << "the 2 is already buffered";
  Send("345");
  // At this point '2' is in the keyboard's own buffer and "345" is still in the pipe. Both places
  // must be emptied, or the last wait would not get '6'.
  keyboard.DiscardTypeAhead();
  EXPECT_FALSE(keyboard.KeyWaiting());
  Send("6");
  EXPECT_EQ(keyboard.WaitKey(), '6');
}

TEST_F(PipeKeyboard, TheInterruptSignalEndsTheWaitWithBreak) {
  TerminalKeyboard keyboard(fds[0]);
  // Taken here because pthread_self inside the lambda would name the sender. The signal is aimed
  // at the waiting thread so that it is this thread's blocked call that gets interrupted.
  const pthread_t waiting = pthread_self();
  std::thread interrupter([waiting] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pthread_kill(waiting, SIGINT);
  });
  EXPECT_EQ(keyboard.WaitKey(), kKeyBreak);
  interrupter.join();
  EXPECT_FALSE(InterruptPending()) << "the wait took the event";
}

// The interrupt overtakes a byte that is already there, but the byte is kept for the next wait.
TEST_F(PipeKeyboard, AnInterruptNotedBeforeTheWaitIsBreakAtOnce) {
  TerminalKeyboard keyboard(fds[0]);
  Send("x");
  RaiseInterrupt();
  EXPECT_EQ(keyboard.WaitKey(), kKeyBreak);
  EXPECT_EQ(keyboard.WaitKey(), 'x');
}

TEST_F(PipeKeyboard, TerminationOrAHangUpEndsTheWait) {
  TerminalKeyboard keyboard(fds[0]);
  const pthread_t waiting = pthread_self();
  std::thread terminator([waiting] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pthread_kill(waiting, SIGTERM);
  });
  EXPECT_EQ(keyboard.WaitKey(), kKeyTerminate);
  terminator.join();
  // The flag outlasts the wait. Left set, it could end the next wait by itself and the closed pipe
  // would prove nothing.
  gTerminationRequested = 0;
  CloseWritingEnd();
  // For a terminal, end of input means a hang-up, so it counts as termination; StreamKeyboard
  // reports kKeyEndOfInput for the same closed pipe.
  EXPECT_EQ(keyboard.WaitKey(), kKeyTerminate) << "the writing end is gone";
}

TEST_F(PipeKeyboard, EveryOtherEndingSignalEndsTheWaitLikeTermination) {
  TerminalKeyboard keyboard(fds[0]);
  const pthread_t waiting = pthread_self();
  for (int sig : {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGRTMIN, SIGRTMAX}) {
    SCOPED_TRACE(sig);
    std::thread sender([waiting, sig] {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      pthread_kill(waiting, sig);
    });
    EXPECT_EQ(keyboard.WaitKey(), kKeyTerminate);
    sender.join();
    // Each signal has to end its own wait, not find the flag of the one before.
    gTerminationRequested = 0;
  }
}

TEST(KeyWaitFrameTest, AnEndingSignalCountsBeforeKeysAlreadyReadAhead) {
  ScriptedKeyboard keys({'a', 'b'});
  KeyWaitFrame frame(keys, nullptr);
  gTerminationRequested = 1;
  EXPECT_THROW(frame.WaitKey(), TerminationRequest);
  // With the flag cleared and 'a' and 'b' never handed out, the frame still reports the end: it
  // remembers that it has thrown.
  gTerminationRequested = 0;
  EXPECT_EQ(frame.WaitKey(), kKeyEndOfInput);
}

// Two keys are queued, so two waits leave the count at 0. The third finds nothing waiting and runs
// the callback once before it asks the keyboard.
TEST(KeyWaitFrameTest, TheScreenIsBroughtUpToDateOnlyWhenTheWaitWouldBlock) {
  ScriptedKeyboard keys({'a', 'b'});
  int refreshes = 0;
  KeyWaitFrame frame(keys, [&] { ++refreshes; });
  EXPECT_EQ(frame.WaitKey(), 'a');
  EXPECT_EQ(frame.WaitKey(), 'b');
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(frame.WaitKey(), kKeyEndOfInput);
  EXPECT_EQ(refreshes, 1);
}

// Here termination arrives as a key, with the signal flag untouched. The 'a' behind it stays
// hidden from both WaitKey and KeyWaiting.
TEST(KeyWaitFrameTest, TerminationThrowsOnceThenNoMoreKeys) {
  ScriptedKeyboard keys({kKeyTerminate, 'a'});
  KeyWaitFrame frame(keys, nullptr);
  EXPECT_THROW(frame.WaitKey(), TerminationRequest);
  EXPECT_EQ(frame.WaitKey(), kKeyEndOfInput);
  EXPECT_FALSE(frame.KeyWaiting());
}

TEST_F(PipeKeyboard, ARedirectedInputWaitNoticesTheSignals) {
  StreamKeyboard keys(fds[0]);
  KeyWaitFrame frame(keys, nullptr);
  Send("a");
  RaiseInterrupt();
  EXPECT_EQ(frame.WaitKey(), kKeyBreak);
  EXPECT_EQ(frame.WaitKey(), 'a');
  // The pipe is now empty with its writing end open, so only the flag can end this wait.
  gTerminationRequested = 1;
  EXPECT_THROW(frame.WaitKey(), TerminationRequest);
}

}  // namespace
}  // namespace tfion
