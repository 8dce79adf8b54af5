// The results channel on a file the host opened (a disk file, or a device
// reached by its path): bytes gathered in a 512-byte buffer, or one byte on
// a character device; the old contents cut at the first write-out; the
// column kept as an 8-bit count of printable bytes since the last CR. An
// ending signal that a write had to give way to ends the run through the
// normal end; what the file would not take at once is given up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "analysis/results_channel.h"
#include "files/file_system.h"

namespace tfion {

class DiskChannel : public ResultsChannel {
 public:
  static constexpr std::size_t kBufferSize = 512;

  // Takes over an open handle; the file's old contents stay until the first
  // write-out. beforeBlocking runs before every write-out and the close,
  // which may block for long (a FIFO, a slow device).
  DiskChannel(FileSystem& files, int handle, std::function<void()> beforeBlocking = {});
  // A channel that was not closed (only on a way out that skipped the end
  // of the program) writes out what it can and releases the handle.
  ~DiskChannel() override;
  DiskChannel(const DiskChannel&) = delete;
  DiskChannel& operator=(const DiskChannel&) = delete;

  int Column() const override { return column_; }
  int Width() const override { return 0; }
  // A write-out that gave way to an ending signal throws
  // TerminationRequest; the channel stays open for the end to close.
  void PutChar(std::uint8_t ch) override;
  // The bytes in buffer-sized pieces: the same write-outs, at the same
  // bytes, as PutChar on each.
  void PutText(std::string_view text) override;
  void LineEnd() override;
  // The line copied whole when it fits the buffer, else in pieces with the
  // same write-outs as PutText and LineEnd.
  void PutLine(std::string_view printable) override;
  // After an ending signal, what the file does not take at once is given up
  // without a report.
  void Close() override;
  bool IsOpen() const { return open_; }

 private:
  // Writes the buffer out, cutting the file first the first time; false
  // when the write gave way to an ending signal (the buffer is emptied).
  bool WriteOut();
  // Closes the handle and ends the run with the error for the refusal.
  [[noreturn]] void Fail(int runError);

  FileSystem& files_;
  int handle_;
  std::function<void()> beforeBlocking_;
  bool open_ = true;
  bool pendingTruncation_ = true;
  bool device_;
  std::size_t capacity_;
  std::size_t fill_ = 0;
  std::uint8_t column_ = 0;
  std::array<char, kBufferSize> buffer_{};
};

}  // namespace tfion
