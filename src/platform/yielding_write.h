// The program's one write loop, which an ending signal always gets through:
// a write that blocks on a pipe, a FIFO or a device (no reader reading, a
// full pipe) gives way to SIGTERM or SIGHUP, and after one every write there
// takes only what the file accepts without waiting. A regular file still
// gets every byte; only a second ending signal gives that up too.
#pragma once

#include <cstddef>
#include <string_view>

namespace tfion {

// What the loop writes to: a file descriptor, or a test's file in memory.
class WriteTarget {
 public:
  virtual ~WriteTarget() = default;
  // One write as write(2) makes it: stores the front of the bytes, maybe
  // fewer than asked (stored tells how many); returns 0 or an errno value,
  // EINTR when a signal came before anything was stored.
  virtual int WriteOnce(std::string_view bytes, std::size_t& stored) = 0;
  // Whether the target is a regular file; asked only once an ending signal
  // has come.
  virtual bool IsRegular() = 0;
  // Whether a write would take bytes now without waiting; asked only once
  // an ending signal has come, of a target that is no regular file.
  virtual bool TakesBytesNow() = 0;
};

// Writes the bytes to the target; written tells how many were stored, also
// on failure. Interrupted writes are repeated. Returns 0, the errno of a
// refused write, or EINTR when the rest was given up after an ending signal.
// A write that stores nothing and gives no reason returns 0 with written
// below the size.
int YieldingWrite(WriteTarget& target, std::string_view bytes, std::size_t& written);

// The same on a file descriptor.
int YieldingWrite(int fd, std::string_view bytes, std::size_t& written);

// Whether fd is a regular file; asked only once an ending signal has come.
bool IsRegularFile(int fd);

}  // namespace tfion
