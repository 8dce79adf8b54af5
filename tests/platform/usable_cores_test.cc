// The usable cores follow the affinity mask, as taskset sets it, not the
// machine's count.
#include "platform/usable_cores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstddef>

namespace tfion {
namespace {

TEST(UsableCores, FollowTheAffinityMask) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(UsableCores(), static_cast<unsigned>(CPU_COUNT(&saved)));
  std::size_t first = 0;
  while (!CPU_ISSET(first, &saved)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned pinned = UsableCores();
  ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(pinned, 1u);
}

}  // namespace
}  // namespace tfion
