// A file written whole or not at all: the bytes go to a temporary file in
// the target's directory, are flushed to the disk, and the temporary is then
// renamed over the target. A run that is interrupted (a failure, a signal,
// a crash) leaves the old file, or no file, never half a table; the
// temporary is removed on failure and on an ending signal. Every step goes
// through the file system interface, so a fake can fail any of them.
#pragma once

#include <string>
#include <string_view>

#include "files/file_system.h"

namespace tfion {

struct AtomicWriteResult {
  enum class Status {
    kWritten,
    kExists,       // the target exists and replacing it was not allowed
    kUnavailable,  // the target's directory or the target cannot take the file
    kFailed,       // writing, flushing or renaming failed (disk full, I/O error)
  };
  Status status = Status::kWritten;
  std::string message;  // names the file and the reason, when not kWritten
};

// Whether `path` could be written now: not an existing file unless
// `replace`, not a directory, in a directory that exists. Checked before a
// long computation so that a mistyped name is reported at once; the write
// itself checks again.
AtomicWriteResult CheckWritable(FileSystem& files, const std::string& path, bool replace);

// One file being written: Open makes the temporary, Write appends to it
// (a failure is remembered and reported by Commit), Commit flushes it to the
// disk and renames it over the target. Destroying an uncommitted file
// removes the temporary. The file system must outlive the file.
class AtomicFile {
 public:
  explicit AtomicFile(FileSystem& files) : files_(files) {}
  ~AtomicFile() { Abandon(); }
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Without `replace`, an existing target is left alone: Open refuses it,
  // and so does Commit if one appeared meanwhile (kExists). A new file gets
  // the usual permissions (0666 less the umask); a replaced file keeps its
  // permissions.
  AtomicWriteResult Open(const std::string& path, bool replace);
  void Write(std::string_view bytes);
  // Whether a write has failed, so that a caller may stop making bytes that
  // are lost anyway (Commit reports the failure).
  bool WriteFailed() const { return writeError_ != 0; }
  AtomicWriteResult Commit();
  // Removes the temporary; the target is untouched.
  void Abandon();

  const std::string& TemporaryPath() const { return temporary_; }

 private:
  AtomicWriteResult Failed(const std::string& what, int error);
  FileSystem& files_;
  std::string path_;
  std::string temporary_;
  int handle_ = -1;
  bool replace_ = false;
  int writeError_ = 0;
};

// Open, Write and Commit at once.
AtomicWriteResult WriteFileAtomically(FileSystem& files, const std::string& path,
                                      std::string_view bytes, bool replace);

}  // namespace tfion
