// Writing to a file descriptor so that an ending signal is always obeyed:
// a write that blocks on a pipe, a FIFO or a device (no reader reading, a
// full pipe) gives way to SIGTERM or SIGHUP, and after one every write there
// takes only what the descriptor accepts without waiting. A regular file
// still gets every byte; only a second ending signal gives that up too.
#pragma once

#include <cstddef>
#include <string_view>

namespace tfion {

// Writes the bytes to fd; written tells how many were stored, also on
// failure. Returns 0, the errno of a refused write, or EINTR when the rest
// was given up after an ending signal. A write that stores nothing and
// gives no reason returns 0 with written below the size.
int YieldingWrite(int fd, std::string_view bytes, std::size_t& written);

// Whether fd is a regular file; asked only once an ending signal has come.
bool IsRegularFile(int fd);

}  // namespace tfion
