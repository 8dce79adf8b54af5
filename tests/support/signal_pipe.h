// A fixture for the keyboards: a pipe standing for the input, the program's
// signal handlers installed, and the signal flags cleared after each test.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <string_view>

#include "platform/signals.h"

namespace tfion::testing {

struct SignalPipe : ::testing::Test {
  SignalPipe() {
    EXPECT_EQ(pipe(fds), 0);
    InstallSignalHandlers();
  }
  ~SignalPipe() override {
    close(fds[0]);
    if (fds[1] >= 0) close(fds[1]);
    TakeInterrupt();
    gTerminationRequested = 0;
  }
  void Send(std::string_view bytes) {
    ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void CloseWritingEnd() {
    close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

}  // namespace tfion::testing
