// Fuzz target for results-file names: any typed text up to the answer's
// length, prepared, looked up and opened on an in-memory tree that holds
// directories, names in several cases, links (to files, to directories, to
// nothing, in loops) and devices. Nothing may crash or hang, a refused name
// creates nothing and leaves nothing open, and an accepted name resolves to a
// clean absolute path whose file ends up inside the tree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/file_name.h"
#include "analysis/results_channel.h"
#include "analysis/results_file.h"
#include "console/line_editor.h"
#include "core/failure_code.h"
#include "support/fake_session.h"

namespace {

using namespace tfion;

void Check(bool condition) {
  if (!condition) std::abort();
}

void BuildTree(testing::FakeFileSystem& files) {
  files.AddDirectory("/work/sub");
  files.AddDirectory("/work/Sub");
  files.AddDirectory("/work/SUB/DEEP");
  files.AddFile("/work/res.txt", "old");
  files.AddFile("/work/RES.TXT", "old");
  files.AddFile("/work/Res.Txt", "old");
  files.AddFile("/work/sub/RO.TXT", "keep", true);
  files.AddFile("/TOP.TXT", "");
  files.AddCharacterDevice("/dev/null");
  files.AddCharacterDevice("/work/DEV");
  files.AddLink("/work/LN", "sub");
  files.AddLink("/work/ABS", "/work/Sub");
  files.AddLink("/work/DANGLE", "NEW.TXT");
  files.AddLink("/work/DEEPLINK", "/nodir/x.txt");
  files.AddLink("/work/LOOP", "LOOP");
  files.AddLink("/work/A", "B");
  files.AddLink("/work/B", "A");
  files.AddLink("/work/UP", "..");
  files.AddLink("/work/sub/BACK", "/work");
  files.AddLink("/work/TODEV", "/dev/null");
}

// An absolute host path with no empty, "." or ".." components.
bool CleanPath(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  if (path == "/") return true;
  std::size_t at = 1;
  for (;;) {
    const std::size_t slash = path.find('/', at);
    const std::string component = path.substr(at, slash == std::string::npos ? slash : slash - at);
    if (component.empty() || component == "." || component == "..") return false;
    if (slash == std::string::npos) return true;
    at = slash + 1;
  }
}

bool Known(int code) {
  constexpr int kCodes[] = {kBadFileNameOrNumber, kBadFileMode,     kBadFileName,
                            kDeviceUnavailable,   kPathNotFound,    kPathFileAccessError,
                            kTooManyFiles,        kPermissionDenied};
  return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data),
                               std::min(size, kMaxAnswerLength));
  testing::FakeSession fake;
  testing::FakeFileSystem& files = fake.files;
  BuildTree(files);
  const std::vector<std::string> before = files.FilePaths();

  try {
    const PreparedName name = PrepareFileName(typed, files);
    if (name.target == NameTarget::kDisk) Check(CleanPath(FindOnHost(name, files).path));
  } catch (const RunFailure& failure) {
    Check(Known(failure.code));
  }

  try {
    OpenResultsChannel(fake.session, typed);
  } catch (const RunFailure& failure) {
    Check(Known(failure.code));
    Check(fake.session.results == nullptr);
    Check(files.FilePaths() == before);
    Check(files.OpenHandles() == 0);
    return 0;
  }
  Check(fake.session.results != nullptr);
  const std::vector<std::string> after = files.FilePaths();
  Check(after.size() <= before.size() + 1);
  for (const std::string& path : after) {
    if (std::find(before.begin(), before.end(), path) != before.end()) continue;
    // The one new file stands in a directory of the tree.
    const std::string parent = path.substr(0, std::max<std::size_t>(path.rfind('/'), 1));
    Check(files.IsDirectory(parent));
    Check(CleanPath(path));
  }
  fake.session.results->PutChar('x');
  fake.session.results->LineEnd();
  CloseAllFiles(fake.session);
  Check(files.OpenHandles() == 0);
  return 0;
}
