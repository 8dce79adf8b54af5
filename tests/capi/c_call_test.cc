// The C interface's own pieces, compiled as C++ with <tfion/c.h>: the one
// map from the C++ statuses to the C codes, and the reason cut to a
// caller's buffer (NUL-terminated, never inside a UTF-8 character).
#include "capi/c_call.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

namespace tfion {
namespace {

TEST(CStatus, EachCxxStatusHasTheCodeOfTheSameMeaning) {
  EXPECT_EQ(CStatus(Status::kOk), TFION_OK);
  EXPECT_EQ(CStatus(Status::kBadInput), TFION_BAD_INPUT);
  EXPECT_EQ(CStatus(Status::kOutOfMemory), TFION_OUT_OF_MEMORY);
  EXPECT_EQ(CStatus(Status::kNoConvergence), TFION_NO_CONVERGENCE);
  EXPECT_EQ(CStatus(Status::kAccuracyNotReached), TFION_ACCURACY_NOT_REACHED);
  EXPECT_EQ(CStatus(Status::kOutOfRange), TFION_OUT_OF_RANGE);
  EXPECT_EQ(CStatus(Status::kOverflow), TFION_OVERFLOW);
}

TEST(WriteReason, CutsToTheBufferAndNeverInsideACharacter) {
  // "T ≥ 0": the sign is three bytes, e2 89 a5, from byte 2.
  const std::string text = "T \xe2\x89\xa5 0";
  const struct {
    std::size_t size;
    const char* written;
  } cases[] = {
      {1, ""},
      {2, "T"},
      {3, "T "},
      {4, "T "},
      {5, "T "},
      {6, "T \xe2\x89\xa5"},
      {8, "T \xe2\x89\xa5 0"},
      {40, "T \xe2\x89\xa5 0"},
  };
  for (const auto& c : cases) {
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    WriteReason(text, buffer, c.size);
    EXPECT_STREQ(buffer, c.written) << "size " << c.size;
    EXPECT_EQ(buffer[c.size], '#') << "size " << c.size;
  }
}

TEST(WriteReason, WritesNothingWithoutABuffer) {
  char buffer[4] = {'#', '#', '#', '#'};
  WriteReason("reason", buffer, 0);
  EXPECT_EQ(buffer[0], '#');
  WriteReason("reason", nullptr, 10);  // must not crash
}

TEST(CCall, RunningOutOfMemoryIsAStatusAndAReason) {
  char reason[32];
  const int status = CCall(reason, sizeof reason, []() -> int { throw std::bad_alloc(); });
  EXPECT_EQ(status, TFION_OUT_OF_MEMORY);
  EXPECT_STREQ(reason, "out of memory");
}

TEST(Finish, AGoodCallClearsTheReason) {
  char reason[8] = "old";
  EXPECT_EQ(Finish(Status::kOk, "ignored", reason, sizeof reason), TFION_OK);
  EXPECT_STREQ(reason, "");
}

}  // namespace
}  // namespace tfion
