// Buffering, the pending truncation and the failures of a results file.
#include "analysis/disk_channel.h"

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

void DiskChannel::LineEnd() {
  PutChar('\r');
  PutChar('\n');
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
