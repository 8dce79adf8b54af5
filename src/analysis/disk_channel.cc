// Buffering, the pending truncation and the failures of a results file.
#include "analysis/disk_channel.h"

#include <string_view>

#include "core/error_map.h"
#include "core/failure_code.h"

namespace tfion {

DiskChannel::DiskChannel(FileSystem& files, int handle)
    : files_(files),
      handle_(handle),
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
  if (fill_ == capacity_) WriteOut();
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

void DiskChannel::WriteOut() {
  const FileStep step = device_ ? FileStep::kDeviceWrite : FileStep::kWrite;
  if (pendingTruncation_) {
    if (const int error = files_.Truncate(handle_); error != 0) Fail(MapHostError(error, step));
    pendingTruncation_ = false;
  }
  std::size_t written = 0;
  const int error = files_.Write(handle_, std::string_view(buffer_.data(), fill_), written);
  if (error != 0) Fail(MapHostError(error, step));
  if (written < fill_) Fail(kDiskFull);
  fill_ = 0;
}

void DiskChannel::Close() {
  if (!open_) return;
  WriteOut();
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
