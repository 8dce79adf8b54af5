// The results channel on the real file system: a path typed in another case
// than on disk, an existing file cut at the first write-out, the one-byte
// buffer of /dev/null, /dev/full ending in "Disk full" with the file
// closed, and symbolic links: to nothing, into a missing directory, in a
// loop, and to a directory on the path.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>

#include "analysis/results_channel.h"
#include "analysis/results_file.h"
#include "core/failure_code.h"
#include "files/host_file_system.h"
#include "support/fake_session.h"
#include "support/ordinary_user.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

// Counts this process's open descriptors through /proc. The directory iterator holds one of its
// own during the count, so a result means something only compared with another from this same
// function.
int OpenDescriptors() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

class HostChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A short lower-case name, so that the typed upper-case path passes the
    // 8.3 rules unchanged.
    char pattern[] = "/tmp/tfXXXXXX";
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array. The fatal
    // assertion keeps the test body from running without a directory.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Upper(std::string text) {
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char can hold.
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  }
  // Takes one line through the whole life of a channel: open, bytes, line end, close. A file
  // written this way therefore ends in CR LF, which the expected contents include.
  void Write(std::string_view name, std::string_view bytes) {
    OpenResultsChannel(session, name);
    for (char ch : bytes) session.results->PutChar(static_cast<std::uint8_t>(ch));
    session.results->LineEnd();
    CloseAllFiles(session);
  }

  std::string dir;
  testing::FakeSession fake;
  HostFileSystem host;
  // Built from fake and host, so it must stay declared after both: members are initialised in the
  // order of their declaration.
  Session session = fake.SessionWith(host);
};

TEST_F(HostChannelTest, FindsADirectoryTypedInUpperCaseAndCreatesTheUpperCaseName) {
  std::filesystem::create_directory(dir + "/sub");
  ASSERT_EQ(Upper(dir).size(), dir.size());
  // The directories exist and are found whatever their case, while the new file has no match on
  // disk and gets the folded name RES.TXT.
  Write(Upper(dir) + "\\SUB\\res.txt", "table");
  EXPECT_EQ(testing::ReadFileBytes(dir + "/sub/RES.TXT"), "table\r\n");
}

TEST_F(HostChannelTest, ReplacesAnExistingFileWhateverTheCaseOfItsName) {
  // The 3000 old bytes are far more than the five new ones, so a missing truncation would leave a
  // visible tail.
  std::ofstream(dir + "/Old.Txt") << std::string(3000, 'o');
  Write(dir + "/OLD.TXT", "new");
  EXPECT_EQ(testing::ReadFileBytes(dir + "/Old.Txt"), "new\r\n");
  // On a case-sensitive file system a failed match would create a second file beside the old one;
  // this rules that out.
  EXPECT_FALSE(std::filesystem::exists(dir + "/OLD.TXT"));
}

TEST_F(HostChannelTest, WritesToTheNullDeviceOneByteAtATime) {
  const int before = OpenDescriptors();
  Write("/dev/null", std::string(2000, 'n'));
  // The bytes vanish in the device, so what can be checked is that the close gave the descriptor
  // back.
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(HostChannelTest, EndsWithDiskFullOnTheFullDeviceWithTheFileClosed) {
  const int before = OpenDescriptors();
  OpenResultsChannel(session, "/dev/full");
  std::optional<int> error;
  try {
    session.results->PutChar('a');
    // With a one-byte buffer the first byte only fills it. The second has to write the first one
    // out, and there the device reports that no space is left.
    session.results->PutChar('b');
  } catch (const RunFailure& failure) {
    error = failure.code;
  }
  EXPECT_EQ(error, kDiskFull);
  // Compared before CloseAllFiles runs, so it shows that the failing write itself released the
  // descriptor.
  EXPECT_EQ(OpenDescriptors(), before);
  CloseAllFiles(session);
}

TEST_F(HostChannelTest, ALinkToNothingCreatesItsTargetAsAShellRedirectionDoes) {
  std::filesystem::create_symlink("TARGET.TXT", dir + "/RES.TXT");
  // The typed name matches the link RES.TXT, and opening through the link creates the file it
  // names. The link must still be a link afterwards, not replaced by a regular file.
  Write(dir + "/res.txt", "table");
  EXPECT_EQ(testing::ReadFileBytes(dir + "/TARGET.TXT"), "table\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/RES.TXT"));
}

TEST_F(HostChannelTest, LinksThatCannotBeOpenedGiveTheErrorOfTheirCause) {
  struct Row {
    const char* target;
    int runError;
  };
  const Row rows[] = {
      {"NODIR/X.TXT", kPathNotFound},  // the target's directory does not exist
      {"RES.TXT", kTooManyFiles},      // a loop: no directory is missing
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    // Takes away the previous row's link, as create_symlink fails on an existing name. In the
    // first row there is nothing to remove, which is no error.
    std::filesystem::remove(dir + "/RES.TXT");
    std::filesystem::create_symlink(row.target, dir + "/RES.TXT");
    std::optional<int> error;
    try {
      OpenResultsChannel(session, dir + "/res.txt");
    } catch (const RunFailure& failure) {
      error = failure.code;
    }
    EXPECT_EQ(error, row.runError);
    EXPECT_EQ(session.results, nullptr);
  }
  // The one entry left is the last row's link itself, so neither refused open created a file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            1)
      << "nothing created";
}

TEST_F(HostChannelTest, ALinkToADirectoryServesAsThatDirectory) {
  std::filesystem::create_directory(dir + "/sub");
  std::filesystem::create_directory_symlink("sub", dir + "/ln");
  Write(dir + "/LN/res.txt", "table");
  EXPECT_EQ(testing::ReadFileBytes(dir + "/sub/RES.TXT"), "table\r\n");
}

TEST_F(HostChannelTest, RefusesAReadOnlyFileToAnOrdinaryUser) {
  const std::string path = dir + "/RO.TXT";
  std::ofstream(path) << "x";
  // mkdtemp makes the directory accessible to its owner alone. Opening it to everybody leaves the
  // file's own mode 0444 as the reason for the refusal.
  std::filesystem::permissions(dir, std::filesystem::perms::all);
  testing::GiveToOrdinaryUser(path, 0444);
  // The open runs as an ordinary user because root is not bound by the mode bits. The lambda
  // returns the run-time error as a number, with 0 for an open that succeeded.
  EXPECT_EQ(testing::AsOrdinaryUser([&] {
              try {
                OpenResultsChannel(session, path);
              } catch (const RunFailure& failure) {
                return failure.code;
              }
              return 0;
            }),
            kPathFileAccessError);
}

}  // namespace
}  // namespace tfion
