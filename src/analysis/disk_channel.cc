// Buffering, the pending truncation and the failures of a results file.
#include "analysis/disk_channel.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "core/error_map.h"
#include "core/failure_code.h"
#include "platform/signals.h"

namespace tfion {

DiskChannel::DiskChannel(FileSystem& files, int handle, std::function<void()> beforeBlocking)
    : files_(files),
      handle_(handle),
      beforeBlocking_(std::move(beforeBlocking)),
      device_(files.IsCharacterDevice(handle)),
      capacity_(device_ ? 1 : kBufferSize) {}

DiskChannel::~DiskChannel() {
  if (!open_) return;
  if (!pendingTruncation_ || files_.Truncate(handle_) == 0) {
    std::size_t written = 0;
    files_.Write(handle_, std::string_view(buffer_.data(), fill_), written);
  }
  files_.Close(handle_);
}

void DiskChannel::PutChar(std::uint8_t ch) {
  if (fill_ == capacity_ && !WriteOut()) throw TerminationRequest{};
  buffer_[fill_++] = static_cast<char>(ch);
  if (ch == '\r') {
    column_ = 0;
  } else if (ch >= 0x20) {
    ++column_;
  }
}

void DiskChannel::PutText(std::string_view text) {
  std::size_t from = 0;
  while (from < text.size()) {
    if (fill_ == capacity_ && !WriteOut()) throw TerminationRequest{};
    const std::size_t piece = std::min(capacity_ - fill_, text.size() - from);
    const char* begin = text.data() + from;
    const char* const end = begin + piece;
    std::copy(begin, end, buffer_.data() + fill_);
    // The column counts the printable bytes after the last CR.
    for (const char* at = end; at != begin; --at) {
      if (at[-1] == '\r') {
        column_ = 0;
        begin = at;
        break;
      }
    }
    column_ = static_cast<std::uint8_t>(column_ + std::count_if(begin, end, [](char ch) {
                                          return static_cast<std::uint8_t>(ch) >= 0x20;
                                        }));
    fill_ += piece;
    from += piece;
  }
}

void DiskChannel::LineEnd() {
  PutChar('\r');
  PutChar('\n');
}

void DiskChannel::PutLine(std::string_view printable) {
  const std::size_t size = printable.size();
  if (capacity_ - fill_ < size + 2) {
    // A line that crosses a write-out; the column only matters if one of
    // them fails part way, and PutText keeps it then.
    PutText(printable);
    LineEnd();
    return;
  }
  // The buffer may be left full: the write-out waits for the next byte, as
  // with PutChar.
  char* const at = std::copy(printable.begin(), printable.end(), buffer_.data() + fill_);
  at[0] = '\r';
  at[1] = '\n';
  fill_ += size + 2;
  column_ = 0;
}

bool DiskChannel::WriteOut() {
  if (beforeBlocking_) beforeBlocking_();
  const FileStep step = device_ ? FileStep::kDeviceWrite : FileStep::kWrite;
  if (pendingTruncation_) {
    if (const int error = files_.Truncate(handle_); error != 0) Fail(MapHostError(error, step));
    pendingTruncation_ = false;
  }
  std::size_t written = 0;
  const std::size_t size = fill_;
  const int error = files_.Write(handle_, std::string_view(buffer_.data(), size), written);
  fill_ = 0;
  if (error == EINTR) return false;
  if (error != 0) Fail(MapHostError(error, step));
  if (written < size) Fail(kDiskFull);
  return true;
}

void DiskChannel::Close() {
  if (!open_) return;
  WriteOut();  // the screen is brought up to date here for the close too
  open_ = false;
  if (const int error = files_.Close(handle_); error != 0) {
    throw RunFailure{MapHostError(error, device_ ? FileStep::kDeviceWrite : FileStep::kWrite)};
  }
}

void DiskChannel::Fail(int runError) {
  open_ = false;
  files_.Close(handle_);
  throw RunFailure{runError};
}

}  // namespace tfion
