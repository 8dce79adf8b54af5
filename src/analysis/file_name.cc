// Preparing the results file's name. The rules act on what the user typed;
// the working directory joins the path as the host gives it and is neither
// folded, checked nor counted.
#include "analysis/file_name.h"

#include <algorithm>
#include <array>

#include "core/failure_code.h"
#include "platform/ascii.h"

namespace tfion {
namespace {

// The longest prepared path, counted as "C:\" followed by the typed
// components that remain after "." and ".." are resolved.
constexpr std::size_t kMaxPreparedLength = 129;
// A name part of more than this many characters gets the point inserted.
constexpr std::size_t kNamePartLength = 8;

std::string FoldUpper(std::string_view text) {
  std::string folded(text);
  for (char& ch : folded) ch = AsciiUpper(ch);
  return folded;
}

bool IsRefused(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte < 0x20 || byte >= 0x7F) return true;
  constexpr std::string_view kRefused = "\"+,:;<=>[]|";
  return kRefused.find(ch) != std::string_view::npos;
}

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

[[noreturn]] void Fail(int code) { throw RunFailure{code}; }

// What may follow "LPTn:": blanks, with at most the word BIN among them.
bool PrinterOptionsAccepted(std::string_view rest) {
  const std::size_t first = rest.find_first_not_of(' ');
  if (first == std::string_view::npos) return true;
  const std::size_t last = rest.find_last_not_of(' ');
  return FoldUpper(rest.substr(first, last - first + 1)) == "BIN";
}

// A device name ("XXXX:" and whatever follows) opens the device or fails;
// returns false for a name that is no device name.
bool PrepareDeviceName(std::string_view typed, PreparedName& prepared) {
  if (typed.size() < 5 || typed[4] != ':') return false;
  const std::string device = FoldUpper(typed.substr(0, 4));
  if (device == "KYBD") Fail(kBadFileMode);
  if (device == "PIPE" || device == "COM1" || device == "COM2") Fail(kDeviceUnavailable);
  if (device == "LPT1" || device == "LPT2" || device == "LPT3") {
    if (!PrinterOptionsAccepted(typed.substr(5))) Fail(kBadFileName);
    Fail(kDeviceUnavailable);  // no printer port on this host
  }
  if (device == "SCRN") {
    prepared.target = NameTarget::kScreen;
    return true;
  }
  if (device == "CONS") {
    prepared.target = NameTarget::kStandardOutput;
    return true;
  }
  return false;
}

// One typed component with the point rule applied: the ninth character of a
// name part without a point starts the extension; a second point is refused.
std::string WithPoint(std::string component) {
  const std::size_t point = component.find('.');
  const std::size_t namePart = point == std::string::npos ? component.size() : point;
  if (namePart > kNamePartLength) {
    component = component.substr(0, kNamePartLength) + "." + component.substr(kNamePartLength);
  }
  if (std::count(component.begin(), component.end(), '.') > 1) Fail(kBadFileName);
  return component;
}

std::vector<std::string> SplitTyped(std::string_view path) {
  std::vector<std::string> pieces(1);
  for (char ch : path) {
    if (IsSeparator(ch)) {
      pieces.emplace_back();
    } else {
      pieces.back().push_back(ch);
    }
  }
  return pieces;
}

std::vector<PathComponent> HostComponents(std::string_view hostPath) {
  std::vector<PathComponent> components;
  std::string piece;
  for (char ch : hostPath) {
    if (ch == '/') {
      if (!piece.empty()) components.push_back({piece, true});
      piece.clear();
    } else {
      piece.push_back(ch);
    }
  }
  if (!piece.empty()) components.push_back({piece, true});
  return components;
}

}  // namespace

PreparedName PrepareFileName(std::string_view typed, FileSystem& files) {
  PreparedName prepared;
  if (typed.empty()) Fail(kBadFileNameOrNumber);
  if (PrepareDeviceName(typed, prepared)) return prepared;

  // The drive: C: is the only one, whose root is the host root.
  bool otherDrive = false;
  std::string_view path = typed;
  if (typed.size() >= 2 && typed[1] == ':') {
    otherDrive = AsciiUpper(typed[0]) != 'C';
    path = typed.substr(2);
  }
  const bool absolute = !path.empty() && IsSeparator(path.front());
  if (!absolute) {
    // The current directory of another drive cannot be had.
    if (otherDrive) Fail(kDeviceUnavailable);
    std::string cwd;
    if (files.CurrentDirectory(cwd) != 0) Fail(kDeviceUnavailable);
    prepared.components = HostComponents(cwd);
  }

  const std::string folded = FoldUpper(path);
  if (std::any_of(folded.begin(), folded.end(), IsRefused)) Fail(kBadFileName);
  const std::vector<std::string> pieces = SplitTyped(folded);
  // The last component is the last one typed, also before a closing
  // separator: "A*\" is refused like "A*".
  const auto last = std::find_if(pieces.rbegin(), pieces.rend(),
                                 [](const std::string& piece) { return !piece.empty(); });
  if (last != pieces.rend() && last->find_first_of("*?") != std::string::npos) {
    Fail(kBadFileName);
  }

  for (const std::string& piece : pieces) {
    if (piece.empty() || piece == ".") continue;
    if (piece == "..") {
      if (prepared.components.empty()) Fail(kBadFileName);  // above the root
      prepared.components.pop_back();
      continue;
    }
    if (piece.front() == '.') Fail(kBadFileName);  // "...", "..X", ".X"
    prepared.components.push_back({WithPoint(piece), false});
  }

  std::size_t length = 3;  // "C:\"
  bool firstTyped = true;
  for (const PathComponent& component : prepared.components) {
    if (component.fromHost) continue;
    length += component.text.size() + (firstTyped ? 0 : 1);
    firstTyped = false;
  }
  if (length > kMaxPreparedLength) Fail(kBadFileName);

  // A drive that does not exist, named with a path from its root.
  if (otherDrive) Fail(kDeviceUnavailable);
  // A name that ends in a separator names a directory, which cannot be
  // opened as a file ("SUB\" is not the file SUB).
  if (pieces.back().empty()) Fail(kPathFileAccessError);
  return prepared;
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t n = 0; n < a.size(); ++n) {
    if (AsciiUpper(a[n]) != AsciiUpper(b[n])) return false;
  }
  return true;
}

// The entry of the directory that is the component without regard to case;
// the first in byte order when several are, none when the directory cannot
// be listed.
bool MatchIgnoringCase(FileSystem& files, const std::string& directory,
                       const std::string& component, std::string& match) {
  std::vector<std::string> names;
  if (files.ListDirectory(directory.empty() ? "/" : directory, names) != 0) return false;
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (SameIgnoringCase(name, component)) {
      match = name;
      return true;
    }
  }
  return false;
}

}  // namespace

HostPath FindOnHost(const PreparedName& name, FileSystem& files) {
  HostPath found{"", true};
  for (const PathComponent& component : name.components) {
    if (component.fromHost) {
      found.path += "/" + component.text;
      continue;
    }
    std::string candidate = found.path + "/" + component.text;
    found.exists = files.Exists(candidate);
    if (!found.exists) {
      std::string match;
      if (MatchIgnoringCase(files, found.path, component.text, match)) {
        candidate = found.path + "/" + match;
        found.exists = true;
      }
    }
    found.path = candidate;
  }
  // Assigned as a character: g++ 12 at -O3 reports a false -Wrestrict
  // overlap for the one-character literal "/" (GCC bug 105329).
  if (found.path.empty()) found.path.assign(1, '/');
  return found;
}

}  // namespace tfion
