// The poll before every step: a stop flagged by the interrupt handler is
// only noted, to act at the next key wait.
#include "state/step.h"

#include <gtest/gtest.h>

#include "support/fake_session.h"

namespace tfion {
namespace {

TEST(PollConsoleEventsTest, NotesAFlaggedStopAndClearsTheFlag) {
  testing::FakeSession fake;
  PollConsoleEvents(fake.session);
  EXPECT_FALSE(fake.session.stopNoted);

  RaiseInterrupt();
  BeginStep(fake.session, 170);
  EXPECT_TRUE(fake.session.stopNoted);
  EXPECT_FALSE(InterruptPending());
  EXPECT_EQ(fake.session.label, 170);
  EXPECT_FALSE(fake.keyboard.KeyWaiting());  // nothing is typed for the stop
}

}  // namespace
}  // namespace tfion
