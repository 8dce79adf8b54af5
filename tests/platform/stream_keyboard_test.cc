// A redirected standard input as the keyboard: one byte per key and none
// read ahead, a regular file told from a pipe, and the signals that end a
// wait on a pipe, also when they come together with the end of input.
#include "platform/stream_keyboard.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/signals.h"
#include "support/signal_pipe.h"

namespace tfion {
namespace {

using PipeInput = testing::SignalPipe;

TEST_F(PipeInput, TakesOneByteAtATimeAndLeavesTheRestForTheNextReader) {
  StreamKeyboard keys(fds[0]);
  Send(
      "1\r\x7f"
      "after");
  EXPECT_EQ(keys.WaitKey(), '1');
  EXPECT_EQ(keys.WaitKey(), 13);
  EXPECT_EQ(keys.WaitKey(), 127);
  char rest[8] = {};
  EXPECT_EQ(read(fds[0], rest, sizeof rest), 5);
  EXPECT_EQ(std::string(rest, 5), "after");
  CloseWritingEnd();
  EXPECT_EQ(keys.WaitKey(), kKeyEndOfInput);
  EXPECT_EQ(keys.WaitKey(), kKeyEndOfInput);
}

TEST_F(PipeInput, APipeMayMakeAReadWaitAndARegularFileNever) {
  StreamKeyboard pipeKeys(fds[0]);
  Send("x");
  EXPECT_FALSE(pipeKeys.NeverBlocks());
  EXPECT_FALSE(pipeKeys.KeyWaiting()) << "a pipe is not asked";
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("ab", file);
  std::fflush(file);
  const int fd = fileno(file);
  lseek(fd, 0, SEEK_SET);
  StreamKeyboard fileKeys(fd);
  EXPECT_TRUE(fileKeys.NeverBlocks());
  EXPECT_TRUE(fileKeys.KeyWaiting());
  EXPECT_EQ(fileKeys.WaitKey(), 'a');
  EXPECT_EQ(fileKeys.WaitKey(), 'b');
  EXPECT_EQ(fileKeys.WaitKey(), kKeyEndOfInput);
  EXPECT_FALSE(fileKeys.KeyWaiting());
  std::fclose(file);
}

TEST_F(PipeInput, SignalsNotedBeforeTheWaitComeBeforeTheNextByte) {
  StreamKeyboard keys(fds[0]);
  Send("x");
  RaiseInterrupt();
  EXPECT_EQ(keys.WaitKey(), kKeyBreak);
  EXPECT_FALSE(InterruptPending()) << "the wait took the interrupt";
  EXPECT_EQ(keys.WaitKey(), 'x');
  gTerminationRequested = 1;
  Send("y");
  EXPECT_EQ(keys.WaitKey(), kKeyTerminate);
}

TEST_F(PipeInput, SignalsEndAWaitOnAnEmptyPipe) {
  StreamKeyboard keys(fds[0]);
  const pthread_t waiting = pthread_self();
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGUSR1}) {
    SCOPED_TRACE(sig);
    std::thread sender([waiting, sig] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      pthread_kill(waiting, sig);
    });
    EXPECT_EQ(keys.WaitKey(), sig == SIGINT ? kKeyBreak : kKeyTerminate);
    sender.join();
    gTerminationRequested = 0;
  }
}

// The signal is sent and the input closed at once, over and over, with the
// wait starting at every moment around them: the signal always counts
// before the end of input, and no wait is left hanging.
TEST(StreamKeyboardRaceTest, ASignalSentJustBeforeTheEndOfInputCountsFirst) {
  InstallSignalHandlers();
  const pthread_t waiting = pthread_self();
  for (int round = 0; round < 2000; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    StreamKeyboard keys(fds[0]);
    std::thread sender([waiting, fds, round] {
      for (int spin = 0; spin < round % 64; ++spin) std::this_thread::yield();
      pthread_kill(waiting, SIGTERM);
      close(fds[1]);
    });
    EXPECT_EQ(keys.WaitKey(), kKeyTerminate) << "round " << round;
    sender.join();
    close(fds[0]);
    gTerminationRequested = 0;
  }
}

}  // namespace
}  // namespace tfion
