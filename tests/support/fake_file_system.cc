// The in-memory file system's rules follow the host's errno conventions:
// ENOENT for a missing directory, EISDIR for a directory opened as a file,
// EACCES for a read-only file, EROFS, EMFILE, ENOSPC, ELOOP for a loop of
// links. Links are followed as the host's open and stat follow them; a
// rename or a removal acts on the link itself.
#include "support/fake_file_system.h"

#include <algorithm>
#include <cerrno>

#include "platform/yielding_write.h"

namespace tfion::testing {

// Keeps a tree in memory as directories, files and links, looked up by full path. A path is first
// resolved, either through its last link (Resolve) or only up to the directory that holds it
// (EntryOf), and the result is then looked up. An open handle is a number mapped to a resolved
// path, so calls on it find the file anew each time. Failures come back as errno values, 0 meaning
// success, and settable faults make chosen calls fail. Opens, creates, renames and removals are
// logged before any check, so failed attempts show too.
FakeFileSystem::FakeFileSystem() { AddDirectory(currentDirectory); }

// Works on the text alone: "/a/b" gives "/a", while "/a" and "/" both give "/". The root is its
// own parent, so loops and listings must treat it apart.
std::string FakeFileSystem::Parent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

void FakeFileSystem::AddDirectory(const std::string& path) {
  // Climbs until it meets a directory already present; that one was added with its own parents, so
  // nothing above it can be missing.
  for (std::string at = path; directories_.insert(at).second && at != "/"; at = Parent(at)) {
  }
}

void FakeFileSystem::AddFile(const std::string& path, const std::string& contents, bool readOnly) {
  AddDirectory(Parent(path));
  files_[path] = File{contents, readOnly, false};
}

void FakeFileSystem::AddCharacterDevice(const std::string& path) {
  AddDirectory(Parent(path));
  files_[path] = File{"", false, true};
}

void FakeFileSystem::AddLink(const std::string& path, const std::string& target) {
  AddDirectory(Parent(path));
  // The target is stored unchecked, so a link may dangle, loop or be relative; Resolve finds out
  // when it walks it.
  links_[path] = target;
}

// Walks one component at a time with `at` free of links. For "/a/l/f" with l linking to "../b", it
// reaches "/a", goes back to "/", then "/b", and ends at "/b/f". The last component need not
// exist: 0 only means the way to it does, and callers look up the rest.
int FakeFileSystem::Resolve(const std::string& path, std::string& resolved) const {
  // Components still to walk, the first at the back.
  std::vector<std::string> rest;
  auto push = [&rest](const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    // The added slash closes the last piece; doubled slashes give empty pieces, which are dropped.
    for (char ch : text + "/") {
      if (ch != '/') {
        piece.push_back(ch);
      } else if (!piece.empty()) {
        pieces.push_back(piece);
        piece.clear();
      }
    }
    rest.insert(rest.end(), pieces.rbegin(), pieces.rend());
  };
  push(path);
  std::string at = "/";
  int hops = 0;
  while (!rest.empty()) {
    const std::string component = rest.back();
    rest.pop_back();
    if (component == ".") continue;
    if (component == "..") {
      // The textual parent is the true one here, because links on the way have already been
      // replaced by their targets.
      at = Parent(at);
      continue;
    }
    // Checked before stepping further, so a file in the middle of a path gives ENOTDIR and a
    // missing directory ENOENT.
    if (directories_.count(at) == 0) return files_.count(at) != 0 ? ENOTDIR : ENOENT;
    const std::string next = at == "/" ? "/" + component : at + "/" + component;
    const auto link = links_.find(next);
    if (link == links_.end()) {
      at = next;
      continue;
    }
    // The count covers the whole path, so the 41st link fails even when the links form no loop.
    if (++hops > 40) return ELOOP;
    // The target's components go in front of those still to walk, so a link in the middle of a
    // path works too.
    push(link->second);
    if (link->second.empty() || link->second.front() != '/') continue;  // relative: from at
    // Assigned as a character: g++ 12 at -O3 reports a false -Wrestrict
    // overlap for the one-character literal "/" (GCC bug 105329).
    at.assign(1, '/');
  }
  resolved = at;
  return 0;
}

std::vector<std::string> FakeFileSystem::FilePaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, file] : files_) paths.push_back(path);
  return paths;
}

std::map<std::string, std::string> FakeFileSystem::AllFiles() const {
  std::map<std::string, std::string> all;
  for (const auto& [path, file] : files_) all[path] = file.contents;
  return all;
}

int FakeFileSystem::CurrentDirectory(std::string& path) {
  if (currentDirectoryError != 0) return currentDirectoryError;
  path = currentDirectory;
  return 0;
}

bool FakeFileSystem::Exists(const std::string& path) {
  std::string resolved;
  // A link whose target is missing resolves without error but is found in neither collection, so
  // it does not exist here.
  if (Resolve(path, resolved) != 0) return false;
  return directories_.count(resolved) != 0 || files_.count(resolved) != 0;
}

int FakeFileSystem::ListDirectory(const std::string& path, std::vector<std::string>& names) {
  std::string directory;
  if (const int error = Resolve(path, directory); error != 0) return error;
  if (directories_.count(directory) == 0) return files_.count(directory) != 0 ? ENOTDIR : ENOENT;
  names.clear();
  auto add = [&](const std::string& entry) {
    // The first test keeps the root from listing itself, since its parent is also "/".
    if (entry != directory && Parent(entry) == directory) {
      names.push_back(entry.substr(entry.rfind('/') + 1));
    }
  };
  for (const std::string& each : directories_) add(each);
  for (const auto& [file, contents] : files_) add(file);
  for (const auto& [link, target] : links_) add(link);
  return 0;
}

int FakeFileSystem::Opened(const std::string& path, int& handle) {
  if (noFreeDescriptor) return EMFILE;
  handle = nextHandle_++;
  // Only the path is kept: Write, Truncate and SetMode look the file up again, and `at` throws if
  // it has been renamed away or removed.
  handles_[handle] = path;
  return 0;
}

int FakeFileSystem::OpenExisting(const std::string& given, int& handle) {
  log.push_back("open " + given);
  std::string path;
  if (const int error = Resolve(given, path); error != 0) return error;
  if (directories_.count(path) != 0) return EISDIR;
  const auto file = files_.find(path);
  if (file == files_.end()) return ENOENT;
  // Devices stay open to writing on a read-only file system; for other files EROFS comes before
  // EACCES.
  if (readOnlyFileSystem && !file->second.device) return EROFS;
  if (file->second.readOnly) return EACCES;
  return Opened(path, handle);
}

int FakeFileSystem::Create(const std::string& given, int& handle) {
  log.push_back("create " + given);
  std::string path;
  if (const int error = Resolve(given, path); error != 0) return error;
  if (directories_.count(path) != 0) return EISDIR;
  if (const auto file = files_.find(path); file != files_.end()) {
    // An existing file is opened as it stands, as the host's create does.
    if (readOnlyFileSystem && !file->second.device) return EROFS;
    if (file->second.readOnly) return EACCES;
    return Opened(path, handle);
  }
  if (directories_.count(Parent(path)) == 0) return ENOENT;
  if (readOnlyFileSystem) return EROFS;
  // Tested before the file is entered, since a failure in Opened would leave a new empty file
  // behind.
  if (noFreeDescriptor) return EMFILE;
  files_[path] = File{};
  return Opened(path, handle);
}

int FakeFileSystem::WriteOnce(File& file, bool failing, bool& halfStored, std::string_view bytes,
                              std::size_t& stored) {
  stored = 0;
  if (file.device) {
    stored = bytes.size();
    return 0;
  }
  std::size_t size = bytes.size();
  if (failing) {
    // A failing write first stores half and then reports the error: of 10 bytes, 5 are stored and
    // the next call fails. With fewer than 2 bytes it fails at once.
    if (halfStored || size < 2) return failingWriteError;
    halfStored = true;
    size /= 2;
  } else if (shortNext_) {
    shortNext_ = false;
    // The call after an interruption is cut short, 10 bytes to 5, but is never cut to nothing, so
    // a one-byte write still advances.
    size = std::max<std::size_t>(1, size / 2);
  } else if (interruptions > 0) {
    --interruptions;
    shortNext_ = true;
    return EINTR;
  }
  // With 3 bytes of space left and 10 offered, 3 are stored; once the disk is full the call
  // returns 0 with nothing stored.
  stored = std::min(size, diskSpace);
  diskSpace -= stored;
  file.contents.append(bytes.substr(0, stored));
  return 0;
}

int FakeFileSystem::Write(int handle, std::string_view bytes, std::size_t& written) {
  written = 0;
  const std::string& path = handles_.at(handle);
  log.push_back("write " + path + " " + std::to_string(bytes.size()));
  // Counted across all handles and before writeError is looked at, so failingWrite must count
  // those calls as well.
  ++writes_;
  if (writeError != 0) return writeError;
  // The write(2) beneath the program's write loop.
  class Target : public WriteTarget {
   public:
    Target(FakeFileSystem& files, File& file, bool failing)
        : files_(files), file_(file), failing_(failing) {}
    int WriteOnce(std::string_view bytes, std::size_t& stored) override {
      return files_.WriteOnce(file_, failing_, halfStored_, bytes, stored);
    }
    bool IsRegular() override { return !file_.device; }
    bool TakesBytesNow() override { return true; }

   private:
    FakeFileSystem& files_;
    File& file_;
    bool failing_;
    // Lives as long as one Write call, so the half-stored state carries over its repeated
    // WriteOnce calls but not into the next Write.
    bool halfStored_ = false;
  };
  Target target(*this, files_.at(path), writes_ == failingWrite);
  return YieldingWrite(target, bytes, written);
}

int FakeFileSystem::Truncate(int handle) {
  const std::string& path = handles_.at(handle);
  log.push_back("truncate " + path);
  File& file = files_.at(path);
  if (!file.device) file.contents.clear();
  return 0;
}

int FakeFileSystem::Close(int handle) {
  const auto open = handles_.find(handle);
  if (open == handles_.end()) return EBADF;
  log.push_back("close " + open->second);
  // The handle is gone even when closeError is returned, so a second close gives EBADF.
  handles_.erase(open);
  return closeError;
}

bool FakeFileSystem::IsCharacterDevice(int handle) { return files_.at(handles_.at(handle)).device; }

// Resolves the directory part only and leaves the last component alone, so a link named there
// stands for itself. A bare name is taken in currentDirectory.
int FakeFileSystem::EntryOf(const std::string& path, std::string& entry) const {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string directory;
  const std::string given = slash == std::string::npos ? currentDirectory
                            : slash == 0               ? "/"
                                                       : path.substr(0, slash);
  if (const int error = Resolve(given, directory); error != 0) return error;
  if (directories_.count(directory) == 0) return files_.count(directory) != 0 ? ENOTDIR : ENOENT;
  entry = directory == "/" ? "/" + name : directory + "/" + name;
  return 0;
}

bool FakeFileSystem::Taken(const std::string& entry) const {
  return files_.count(entry) != 0 || directories_.count(entry) != 0 || links_.count(entry) != 0;
}

int FakeFileSystem::Inspect(const std::string& given, PathInfo& info) {
  std::string path;
  if (const int error = Resolve(given, path); error != 0) return error;
  if (directories_.count(path) != 0) {
    // Directories have no mode of their own here, so each reports 0755.
    info = PathInfo{true, 0755};
    return 0;
  }
  const auto file = files_.find(path);
  if (file == files_.end()) return ENOENT;
  info = PathInfo{false, file->second.mode};
  return 0;
}

int FakeFileSystem::CanCreateIn(const std::string& given) {
  std::string directory;
  if (const int error = Resolve(given, directory); error != 0) return error;
  if (directories_.count(directory) == 0) return files_.count(directory) != 0 ? ENOTDIR : ENOENT;
  return readOnlyFileSystem ? EROFS : 0;
}

int FakeFileSystem::CreateTemporary(const std::string& given, int& handle) {
  log.push_back("temporary " + given);
  std::string entry;
  if (const int error = EntryOf(given, entry); error != 0) return error;
  // A dangling link also counts as taken, because its own entry is in the way.
  if (Taken(entry)) return EEXIST;
  if (readOnlyFileSystem) return EROFS;
  if (noFreeDescriptor) return EMFILE;
  files_[entry] = File{};
  return Opened(entry, handle);
}

int FakeFileSystem::SetMode(int handle, unsigned mode) {
  const std::string& path = handles_.at(handle);
  log.push_back("mode " + path);
  // Keeps the permission, set-id and sticky bits and drops file type bits: 0100644 becomes 0644.
  files_.at(path).mode = mode & 07777;
  return 0;
}

int FakeFileSystem::Sync(int handle) {
  log.push_back("sync " + handles_.at(handle));
  return syncError;
}

int FakeFileSystem::Rename(const std::string& fromPath, const std::string& toPath, bool replace) {
  log.push_back("rename " + fromPath + " " + toPath);
  if (renameError != 0) return renameError;
  std::string from, to;
  if (const int error = EntryOf(fromPath, from); error != 0) return error;
  if (const int error = EntryOf(toPath, to); error != 0) return error;
  const auto file = files_.find(from);
  if (file == files_.end()) return ENOENT;
  // A directory is refused as the target even when `replace` is set.
  if (directories_.count(to) != 0) return EISDIR;
  if (!replace && Taken(to)) return EEXIST;
  if (readOnlyFileSystem) return EROFS;
  // Taken out before the erase, which invalidates the iterator. Erasing before storing also lets a
  // rename onto the same path keep the file.
  File moved = file->second;
  files_.erase(file);
  links_.erase(to);  // a link in the way is replaced, not followed
  files_[to] = std::move(moved);
  return 0;
}

int FakeFileSystem::Remove(const std::string& given) {
  log.push_back("remove " + given);
  std::string entry;
  if (const int error = EntryOf(given, entry); error != 0) return error;
  // Erasing the link leaves its target untouched. Directories are not removed here, only reported
  // as EISDIR.
  if (links_.erase(entry) != 0 || files_.erase(entry) != 0) return 0;
  return directories_.count(entry) != 0 ? EISDIR : ENOENT;
}

}  // namespace tfion::testing
