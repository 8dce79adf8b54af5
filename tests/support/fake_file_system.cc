// The in-memory file system's rules follow the host's errno conventions:
// ENOENT for a missing directory, EISDIR for a directory opened as a file,
// EACCES for a read-only file, EROFS, EMFILE, ENOSPC, ELOOP for a loop of
// links. Links are followed as the host's open and stat follow them.
#include "support/fake_file_system.h"

#include <algorithm>
#include <cerrno>

namespace tfion::testing {

FakeFileSystem::FakeFileSystem() { AddDirectory(currentDirectory); }

std::string FakeFileSystem::Parent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

void FakeFileSystem::AddDirectory(const std::string& path) {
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
  links_[path] = target;
}

int FakeFileSystem::Resolve(const std::string& path, std::string& resolved) const {
  // Components still to walk, the first at the back.
  std::vector<std::string> rest;
  auto push = [&rest](const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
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
      at = Parent(at);
      continue;
    }
    if (directories_.count(at) == 0) return files_.count(at) != 0 ? ENOTDIR : ENOENT;
    const std::string next = at == "/" ? "/" + component : at + "/" + component;
    const auto link = links_.find(next);
    if (link == links_.end()) {
      at = next;
      continue;
    }
    if (++hops > 40) return ELOOP;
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

int FakeFileSystem::CurrentDirectory(std::string& path) {
  if (currentDirectoryError != 0) return currentDirectoryError;
  path = currentDirectory;
  return 0;
}

bool FakeFileSystem::Exists(const std::string& path) {
  std::string resolved;
  if (Resolve(path, resolved) != 0) return false;
  return directories_.count(resolved) != 0 || files_.count(resolved) != 0;
}

int FakeFileSystem::ListDirectory(const std::string& path, std::vector<std::string>& names) {
  std::string directory;
  if (const int error = Resolve(path, directory); error != 0) return error;
  if (directories_.count(directory) == 0) return files_.count(directory) != 0 ? ENOTDIR : ENOENT;
  names.clear();
  auto add = [&](const std::string& entry) {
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
  if (noFreeDescriptor) return EMFILE;
  files_[path] = File{};
  return Opened(path, handle);
}

int FakeFileSystem::Write(int handle, std::string_view bytes, std::size_t& written) {
  written = 0;
  const std::string& path = handles_.at(handle);
  log.push_back("write " + path + " " + std::to_string(bytes.size()));
  if (writeError != 0) return writeError;
  File& file = files_.at(path);
  if (file.device) {
    written = bytes.size();
    return 0;
  }
  written = std::min(bytes.size(), diskSpace);
  diskSpace -= written;
  file.contents.append(bytes.substr(0, written));
  return 0;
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
  handles_.erase(open);
  return closeError;
}

bool FakeFileSystem::IsCharacterDevice(int handle) { return files_.at(handles_.at(handle)).device; }

}  // namespace tfion::testing
