// Whole-file writes: a temporary with a fresh name beside the target, a
// flush to the disk, then a rename, which replaces the target in one step
// (or, without permission to replace, refuses a target that appeared while
// the file was being written).
#include "writers/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <random>

#include "core/echoed_input.h"

namespace tfion {
namespace {

using Status = AtomicWriteResult::Status;

std::string BaseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

AtomicWriteResult Result(Status status, std::string message) {
  return AtomicWriteResult{status, std::move(message)};
}

std::string ExistsMessage(const std::string& path) {
  return EchoedInput(path) + " already exists (add --force to replace it)";
}

std::string RandomSuffix() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string suffix;
  for (int k = 0; k < 8; ++k) suffix += kLetters[random() % (sizeof kLetters - 1)];
  return suffix + ".tmp";
}

}  // namespace

AtomicWriteResult CheckWritable(FileSystem& files, const std::string& path, bool replace) {
  if (path.empty()) return Result(Status::kUnavailable, "an empty file name was given");
  if (path.back() == '/')
    return Result(Status::kUnavailable, EchoedInput(path) + " names a directory");
  PathInfo info;
  if (files.Inspect(path, info) == 0) {
    if (info.directory) return Result(Status::kUnavailable, EchoedInput(path) + " is a directory");
    if (!replace) return Result(Status::kExists, ExistsMessage(path));
  }
  const std::string directory = DirectoryOf(path);
  int error = files.Inspect(directory, info);
  if (error == 0 && !info.directory) {
    return Result(Status::kUnavailable, "cannot write " + EchoedInput(path) + ": " +
                                            EchoedInput(directory) + " is not a directory");
  }
  if (error == 0) error = files.CanCreateIn(directory);
  if (error != 0) {
    return Result(Status::kUnavailable, "cannot write " + EchoedInput(path) + ": " +
                                            EchoedInput(directory) + ": " + std::strerror(error));
  }
  return Result(Status::kWritten, "");
}

AtomicWriteResult AtomicFile::Failed(const std::string& what, int error) {
  Abandon();
  return Result(Status::kFailed, what + " " + EchoedInput(path_) + ": " + std::strerror(error));
}

AtomicWriteResult AtomicFile::Open(const std::string& path, bool replace) {
  Abandon();
  AtomicWriteResult check = CheckWritable(files_, path, replace);
  if (check.status != Status::kWritten) return check;
  path_ = path;
  replace_ = replace;
  writeError_ = 0;
  const std::string directory = DirectoryOf(path);
  const std::string prefix = (directory == "." && path.find('/') == std::string::npos
                                  ? std::string()
                                  : directory + (directory == "/" ? "" : "/")) +
                             "." + BaseOf(path) + ".";
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    temporary_ = prefix + RandomSuffix();
    error = files_.CreateTemporary(temporary_, handle_);
  }
  if (error != 0) {
    temporary_.clear();
    handle_ = -1;
    return Result(Status::kUnavailable,
                  "cannot write " + EchoedInput(path) + ": " + std::strerror(error));
  }
  PathInfo info;
  if (replace && files_.Inspect(path, info) == 0) files_.SetMode(handle_, info.mode);
  return Result(Status::kWritten, "");
}

void AtomicFile::Write(std::string_view bytes) {
  if (handle_ < 0 || writeError_ != 0 || bytes.empty()) return;
  std::size_t written = 0;
  writeError_ = files_.Write(handle_, bytes, written);
  // A write that stored nothing and gave no reason found the medium full.
  if (writeError_ == 0 && written < bytes.size()) writeError_ = ENOSPC;
}

AtomicWriteResult AtomicFile::Commit() {
  if (handle_ < 0) return Result(Status::kFailed, "no file is open");
  if (writeError_ != 0) return Failed("cannot write", writeError_);
  if (const int error = files_.Sync(handle_); error != 0) return Failed("cannot write", error);
  const int handle = handle_;
  handle_ = -1;
  if (const int error = files_.Close(handle); error != 0) return Failed("cannot write", error);
  const int error = files_.Rename(temporary_, path_, replace_);
  if (error == EEXIST) {
    Abandon();
    return Result(Status::kExists, ExistsMessage(path_));
  }
  if (error != 0) return Failed("cannot write", error);
  temporary_.clear();
  return Result(Status::kWritten, "");
}

void AtomicFile::Abandon() {
  if (handle_ >= 0) files_.Close(handle_);
  handle_ = -1;
  if (!temporary_.empty()) files_.Remove(temporary_);
  temporary_.clear();
}

AtomicWriteResult WriteFileAtomically(FileSystem& files, const std::string& path,
                                      std::string_view bytes, bool replace) {
  AtomicFile file(files);
  AtomicWriteResult opened = file.Open(path, replace);
  if (opened.status != Status::kWritten) return opened;
  file.Write(bytes);
  return file.Commit();
}

}  // namespace tfion
