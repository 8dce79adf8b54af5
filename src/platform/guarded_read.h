// One read from a pipe, a FIFO or a device that cannot miss a signal, in a
// single system call: the interrupt and termination flags are tested right
// before the call, and a signal that arrives between that test and the
// moment the call begins to wait makes the handler skip the call. Without
// this, a signal landing just before the read would leave it blocked.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace tfion {

// Reads up to size bytes from fd, blocking until some arrive. Returns the
// count (0 at the end of input), or -1 with errno: EINTR when the interrupt
// or an ending signal came before or during the wait (its flag is set).
ssize_t GuardedRead(int fd, void* buffer, std::size_t size);

// Called by the interrupt and termination handlers with their ucontext:
// when the signal landed between the flag test and the start of the read's
// system call, the read is skipped and returns EINTR.
void CancelGuardedRead(void* context);

}  // namespace tfion
