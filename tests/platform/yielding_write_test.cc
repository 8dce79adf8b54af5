// The write that gives way to an ending signal: a full pipe blocks it until
// SIGTERM, after which only what fits at once is written; a regular file
// gets everything after one ending signal and is given up after a second.
#include "platform/yielding_write.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/signals.h"

namespace tfion {
namespace {

struct FullPipe : ::testing::Test {
  FullPipe() {
    EXPECT_EQ(pipe(fds), 0);
    InstallSignalHandlers();
    capacity = static_cast<std::size_t>(fcntl(fds[1], F_GETPIPE_SZ));
  }
  ~FullPipe() override {
    close(fds[0]);
    close(fds[1]);
    gTerminationRequested = 0;
  }
  int fds[2] = {-1, -1};
  std::size_t capacity = 0;
};

TEST_F(FullPipe, ABlockedWriteGivesWayToSigtermAndKeepsWhatWentIn) {
  const std::string bytes(capacity + 10000, 'r');
  const pthread_t writing = pthread_self();
  std::thread terminator([writing] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pthread_kill(writing, SIGTERM);
  });
  std::size_t written = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(YieldingWrite(fds[1], bytes, written), EINTR);
  terminator.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(written, capacity) << "the pipe holds what was written, nothing more";
}

TEST_F(FullPipe, AfterAnEndingSignalAPipeTakesOnlyWhatFitsWithoutWaiting) {
  gTerminationRequested = 1;
  const std::string bytes(capacity + 100, 'r');
  std::size_t written = 0;
  EXPECT_EQ(YieldingWrite(fds[1], bytes, written), EINTR);
  EXPECT_EQ(written, capacity);
  char drained[4096];  // one page of the pipe's buffer
  ASSERT_EQ(read(fds[0], drained, sizeof drained), 4096);
  EXPECT_EQ(YieldingWrite(fds[1], "room again", written), 0) << "a reader made room";
  EXPECT_EQ(written, 10u);
}

TEST(YieldingWriteTest, ARegularFileGetsEverythingUntilASecondEndingSignal) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const int fd = fileno(file);
  EXPECT_TRUE(IsRegularFile(fd));
  std::size_t written = 0;
  gTerminationRequested = 1;
  EXPECT_EQ(YieldingWrite(fd, std::string(100000, 'f'), written), 0);
  EXPECT_EQ(written, 100000u);
  gTerminationRequested = 2;
  EXPECT_EQ(YieldingWrite(fd, "given up", written), EINTR);
  EXPECT_EQ(written, 0u);
  gTerminationRequested = 0;
  std::fclose(file);
}

}  // namespace
}  // namespace tfion
